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

. "$(dirname "$0")/../startfigure.sh"
expect_start_figure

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
