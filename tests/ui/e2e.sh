#!/bin/sh
# End to end: the real program on a virtual X display. Waits for its window, checks pixels of
# the start figure, clicks the "Planet" box and sees the real planet go.
#   e2e.sh path/to/kepler-animation
# Needs xvfb (Xvfb, xvfb-run, xauth), xdotool and imagemagick. Every wait has a timeout.
set -eu

program=${1:?usage: e2e.sh path/to/kepler-animation}
title="Animation zur Keplerschen Gleichung"

if [ -z "${KEPLER_E2E_INNER:-}" ]; then
    for tool in xvfb-run Xvfb xauth xdotool import convert; do
        command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
    done
    [ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
    export KEPLER_E2E_INNER=1
    exec timeout 150 xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$0" "$program"
fi

work=$(mktemp -d)
"$program" >"$work/program.log" 2>&1 &
pid=$!
cleanup() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "screenshots and the program's output are in $work" >&2
    exit 1
}

window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) || true
[ -n "$window" ] || fail "the window did not appear within 30 s"

# Window pixel of a point of the figure: the surface starts at (3, 2) in the client area,
# and a point x cm lies in the pixel floor(x * 96 / 2.54).
pixel() {
    awk -v x="$1" -v y="$2" 'BEGIN { k = 96 / 2.54; printf "%d,%d", 3 + int(x * k), 2 + int(y * k) }'
}
# Start state, e = 0.6 at time 1000.
sun=$(pixel 11.2272 6.6410)
planet=$(pixel 9.8957 2.2128)
virtual1=$(pixel 12.4765 3.1279)
virtual2=$(pixel 9.8957 1.1057)
corner=$(pixel 0.3 0.3)    # the figure's empty top-left corner
window_bg=4,610            # the window itself, below the surface and left of the labels

SUN=FA9632 PLANET=FADCC8 VIRTUAL1=646464 VIRTUAL2=4B9696 BACKGROUND=400000

# Colours as RRGGBB at the given points of a fresh screenshot.
shot=0
colours() {
    shot=$((shot + 1))
    file="$work/shot$shot.png"
    timeout 20 import -window "$window" "png:$file" || fail "import failed"
    format=""
    for point in "$@"; do format="$format%[hex:p{$point}] "; done
    timeout 20 convert "$file" -format "$format" info: | tr -d '#' |
        awk '{ for (i = 1; i <= NF; ++i) printf "%s ", substr($i, 1, 6); print "" }'
}

expect_start="$SUN $PLANET $VIRTUAL1 $VIRTUAL2 $BACKGROUND $BACKGROUND "
seen=""
for attempt in 1 2 3 4 5 6 7 8 9 10; do
    seen=$(colours "$sun" "$planet" "$virtual1" "$virtual2" "$corner" "$window_bg")
    [ "$seen" = "$expect_start" ] && break
    sleep 1
done
[ "$seen" = "$expect_start" ] ||
    fail "start figure: sun, planet, virtual 1, virtual 2, background, window: expected
    $expect_start, got $seen"
echo "start figure as expected: $seen"

# The "Planet" box at 9165, 4935 twips, 885 x 285: click its square.
timeout 10 xdotool mousemove --window "$window" 618 338 click 1 || fail "xdotool click failed"
for attempt in 1 2 3 4 5 6 7 8 9 10; do
    seen=$(colours "$sun" "$planet" "$virtual2")
    set -- $seen
    [ "$2" != "$PLANET" ] && break
    sleep 1
done
set -- $seen
[ "$2" != "$PLANET" ] || fail "the real planet is still drawn after the click on Planet"
[ "$1" = "$SUN" ] || fail "the sun is gone after the click: $1"
[ "$3" = "$VIRTUAL2" ] || fail "virtual planet 2 is gone after the click: $3"
echo "after the click on Planet: sun, planet, virtual 2 = $seen"
rm -rf "$work"
