#!/bin/sh
# End to end on a projector: the real program started with --palette=projector and Qt's scale
# factor 1.5 on a virtual 1920 x 1080 display. The start figure must show in the projector's
# colours, at the scaled places, on the light window.
#   projector_e2e.sh path/to/kepler-animation
# Needs xvfb (Xvfb, xvfb-run, xauth), xdotool and imagemagick. Every wait has a timeout.
set -eu

program=${1:?usage: projector_e2e.sh path/to/kepler-animation}
title="Animation zur Keplerschen Gleichung"

if [ -z "${KEPLER_E2E_INNER:-}" ]; then
    for tool in xvfb-run Xvfb xauth xdotool import convert; do
        command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
    done
    [ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
    export KEPLER_E2E_INNER=1
    exec timeout 150 xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 96" "$0" "$program"
fi

work=$(mktemp -d)
QT_SCALE_FACTOR=1.5 "$program" --palette=projector >"$work/program.log" 2>&1 &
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

scale=1.5
. "$(dirname "$0")/../startfigure.sh"
# The projector palette's colours of the same elements.
SUN=B95000 PLANET=6E0032 VIRTUAL1=646464 VIRTUAL2=005FBE BACKGROUND=FFFFFF
expect_start_figure
# The option is taken as it is, with nothing said about it.
! grep -q '^kepler-animation:' "$work/program.log" || fail "the program said: $(cat "$work/program.log")"
rm -rf "$work"
