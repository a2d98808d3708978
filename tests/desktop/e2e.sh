#!/bin/sh
# End to end: the real program on a virtual X display. Waits for its window, checks pixels of
# the start figure, clicks the "Planet" box and sees the real planet go.
#   e2e.sh path/to/kepler-animation
set -eu

program=${1:?usage: e2e.sh path/to/kepler-animation}
. "$(dirname "$0")/xsession.sh"
on_virtual_display 1024x768

start_program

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
