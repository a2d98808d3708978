# Sourced by the tests that run the real program on a virtual X display: where the start figure
# (e = 0.6 at time 1000) lies in the window and what colours it shows there.
# Expects $window (the X window id), $work (a scratch folder) and a `fail` function; $scale
# (device pixels per logical pixel) defaults to 1.

SUN=FA9632 PLANET=FADCC8 VIRTUAL1=646464 VIRTUAL2=4B9696 BACKGROUND=400000

# Device pixel of a point of the figure: the surface starts at logical (3, 2) in the client
# area, a point x cm lies in the logical pixel 3 + x * 96 / 2.54, and a logical pixel covers
# `scale` device pixels.
pixel() {
    awk -v x="$1" -v y="$2" -v s="${scale:-1}" \
        'BEGIN { k = 96 / 2.54; printf "%d,%d", int(s * (3 + x * k)), int(s * (2 + y * k)) }'
}

sun=$(pixel 11.2272 6.6410)
planet=$(pixel 9.8957 2.2128)
virtual1=$(pixel 12.4765 3.1279)
virtual2=$(pixel 9.8957 1.1057)
corner=$(pixel 0.3 0.3) # the figure's empty top-left corner
# The window itself, below the surface and left of the labels.
window_bg=$(awk -v s="${scale:-1}" 'BEGIN { printf "%d,%d", int(4 * s), int(610 * s) }')

# Colours as RRGGBB at the given points of a fresh screenshot, kept in $shot.
shot="$work/shot.png"
colours() {
    timeout 20 import -window "$window" "png:$shot" || fail "import failed"
    format=""
    for point in "$@"; do format="$format%[hex:p{$point}] "; done
    timeout 20 convert "$shot" -format "$format" info: | tr -d '#' |
        awk '{ for (i = 1; i <= NF; ++i) printf "%s ", substr($i, 1, 6); print "" }'
}

# Waits up to about ten seconds for the start figure: sun, real planet, both virtual planets,
# and the background of the figure and of the window.
expect_start_figure() {
    expected="$SUN $PLANET $VIRTUAL1 $VIRTUAL2 $BACKGROUND $BACKGROUND "
    seen=""
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        seen=$(colours "$sun" "$planet" "$virtual1" "$virtual2" "$corner" "$window_bg")
        [ "$seen" = "$expected" ] && break
        sleep 1
    done
    [ "$seen" = "$expected" ] ||
        fail "start figure: sun, planet, virtual 1, virtual 2, background, window: expected
    $expected, got $seen"
    echo "start figure as expected: $seen"
}
