#!/bin/sh
# The real program in an environment a student's machine may have, on a virtual X display: it
# must draw the start figure, and then close cleanly when asked, as by a window manager's close
# button, so that a sanitizer build checks for leaks at exit.
#   hostile_env.sh path/to/kepler-animation path/to/kepler-xclose CASE
# CASE is one row of the table in `setup` below. Needs xvfb (Xvfb, xvfb-run, xauth), xdotool,
# imagemagick and fontconfig's fc-list. Every wait has a timeout.
set -eu

program=${1:?usage: hostile_env.sh program xclose case}
xclose=${2:?usage: hostile_env.sh program xclose case}
case_name=${3:?usage: hostile_env.sh program xclose case}
here=$(cd "$(dirname "$0")" && pwd)
title="Animation zur Keplerschen Gleichung"

# A sanitizer build reports leaks of the libraries below the program only where they are not
# the program's; the suppressions name third-party libraries alone.
LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

# The locale comes from the row alone.
for var in LC_ALL LC_CTYPE LC_NUMERIC LC_MESSAGES LANGUAGE; do unset "$var"; done
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING

work=$(mktemp -d)
fail() {
    echo "FAIL ($case_name): $*" >&2
    echo "screenshots and the program's output are in $work" >&2
    exit 1
}

# The row: the environment to start in and the device pixels per logical pixel it gives.
scale=1
setup() {
    case "$case_name" in
    lang-c) export LANG=C ;;
    lang-german) export LANG=de_DE.UTF-8 ;;
    lang-english) export LANG=en_US.UTF-8 ;;
    dejavu-only)
        # Neither Verdana nor any Symbol font, nor the aliases that stand in for them.
        mkdir -p "$work/fontcache"
        cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/fontcache</cachedir>
</fontconfig>
EOF
        export FONTCONFIG_FILE="$work/fonts.conf"
        families=$(fc-list : family) || fail "fc-list failed"
        [ -n "$families" ] || fail "no DejaVu fonts in /usr/share/fonts/truetype/dejavu"
        if printf '%s\n' "$families" | grep -qiv dejavu; then
            fail "the font configuration has more than DejaVu: $families"
        fi
        ;;
    scale-2)
        export QT_SCALE_FACTOR=2
        scale=2
        ;;
    no-display) ;;
    *)
        echo "unknown case: $case_name" >&2
        exit 2
        ;;
    esac
}

if [ "$case_name" = no-display ]; then
    # No display to connect to: the program must end at once, not wait, with status 1 and one
    # line that says it needs a graphical session; no abort, no core dump, no advice to
    # reinstall it.
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$program" >"$work/program.log" 2>&1
    status=$?
    set -e
    cat "$work/program.log"
    [ "$status" -ne 124 ] || fail "still running after 60 s"
    [ "$status" -eq 1 ] || fail "exit status $status without a display, expected 1"
    if grep -Eq "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/program.log"; then
        fail "a sanitizer report"
    fi
    lines=$(wc -l <"$work/program.log")
    [ "$lines" -eq 1 ] || fail "$lines lines of output, expected one"
    grep -q "needs a graphical session" "$work/program.log" ||
        fail "no \"needs a graphical session\" in the output"
    if grep -qi "reinstall" "$work/program.log"; then
        fail "the advice to reinstall"
    fi
    echo "no display: exit status 1 with one line"
    rm -rf "$work"
    exit 0
fi

if [ -z "${KEPLER_HOSTILE_INNER:-}" ]; then
    for tool in xvfb-run Xvfb xauth xdotool import convert fc-list; do
        command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
    done
    [ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
    rm -rf "$work"
    export KEPLER_HOSTILE_INNER=1
    # Room for the window at twice the size.
    exec timeout 170 xvfb-run -a -s "-screen 0 1800x1400x24 -dpi 96" "$0" "$@"
fi

setup
"$program" >"$work/program.log" 2>&1 &
pid=$!
cleanup() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
trap cleanup EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) || true
[ -n "$window" ] || fail "the window did not appear within 30 s"

. "$here/../startfigure.sh"
expect_start_figure

size=$(identify -format '%wx%h' "$shot")
[ "$size" = "$((775 * scale))x$((614 * scale))" ] || fail "window of $size device pixels"
echo "window: $size device pixels"

# Pixels of exactly the sun's colour along the row and the column through its centre: the
# disc's diameter less its anti-aliased rim. Radius 0.2 cm is 7.56 logical pixels.
run() {
    timeout 20 convert "$shot" -crop "$1" +repage -depth 8 txt:- |
        grep -ic "#$SUN" || true
}
sun_px=$(printf '%s' "$sun" | cut -d, -f1)
sun_py=$(printf '%s' "$sun" | cut -d, -f2)
reach=$((12 * scale))
across=$(run "$((2 * reach + 1))x1+$((sun_px - reach))+$sun_py")
down=$(run "1x$((2 * reach + 1))+$sun_px+$((sun_py - reach))")
echo "sun: $across device pixels across, $down down"
for extent in "$across" "$down"; do
    awk -v d="$extent" -v s="$scale" 'BEGIN { r = 0.2 * 96 / 2.54 * s; exit !(d >= 2 * r - 2.5 && d <= 2 * r + 1) }' ||
        fail "the sun's disc spans $extent device pixels, expected a radius of $scale x 7.56"
done

# Non-background pixels in a square of `half` device pixels either side of a point.
ink() {
    x=${1%,*} y=${1#*,} half=$2
    timeout 20 convert "$shot" -crop "$((2 * half + 1))x$((2 * half + 1))+$((x - half))+$((y - half))" \
        +repage -fill black -opaque "#$BACKGROUND" -fill white +opaque black \
        -format '%[fx:int(mean * w * h + 0.5)]' info:
}
# The letter nu, 0.65 cm from the sun on the bisector of its angle, clear of its lines and arc;
# the letter M, 0.5 cm from the centre on the bisector of M.
nu=$(ink "$(pixel 11.615 6.120)" $((6 * scale)))
mu=$(ink "$(pixel 8.116 6.486)" $((3 * scale)))
# The readout beside the figure, white on the window's colour.
readout=$(ink $((627 * scale)),$((250 * scale)) $((20 * scale)))
echo "ink: nu $nu, M $mu, readout $readout"
[ "$nu" -ge $((12 * scale * scale)) ] || fail "the letter nu is missing ($nu pixels)"
[ "$mu" -ge $((4 * scale * scale)) ] || fail "the letter M is missing ($mu pixels)"
[ "$readout" -ge $((150 * scale * scale)) ] || fail "the readout is missing ($readout pixels)"

if [ "$scale" -gt 1 ]; then
    # Drawn at the device's resolution, not a small image blown up: a figure whose pixels all
    # come in equal blocks of scale x scale would survive shrinking and blowing up unchanged.
    surface="$((579 * scale))x$((494 * scale))+$((3 * scale))+$((2 * scale))"
    convert "$shot" -crop "$surface" +repage "$work/surface.png"
    convert "$work/surface.png" -sample "$((100 / scale))%" -sample "$((100 * scale))%" \
        "$work/blocky.png"
    differ=$(compare -metric AE "$work/surface.png" "$work/blocky.png" null: 2>&1) || true
    echo "crisp: $differ device pixels differ from the blown-up half-size figure"
    [ "${differ%%.*}" -ge 2000 ] 2>/dev/null || fail "the figure is not crisp ($differ)"
fi

# Close as a window manager does; the program must end by itself, cleanly.
"$xclose" "$window" || fail "could not ask the window to close"
status=0
timeout 30 sh -c "while kill -0 $pid 2>/dev/null; do sleep 0.2; done" || fail "still running 30 s after close"
wait "$pid" || status=$?
trap - EXIT
cat "$work/program.log"
[ "$status" -eq 0 ] || fail "exit status $status after close"
if grep -Eq "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/program.log"; then
    fail "a sanitizer report"
fi
echo "closed cleanly"
rm -rf "$work"
