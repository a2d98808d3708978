#!/bin/sh
# End to end: the real program started in a set-up on a virtual X display shows that set-up,
# and the menu key on the focused picture opens the picture's menu.
#   e2e-setup.sh path/to/kepler-animation
set -eu

program=${1:?usage: e2e-setup.sh path/to/kepler-animation}
. "$(dirname "$0")/xsession.sh"
on_virtual_display 1024x768

# The start figure without the real planet and its angle, and one key the program ignores.
start_program 'planet=0&angleNu=0&colour=red'

. "$(dirname "$0")/../startfigure.sh"
seen=""
for attempt in 1 2 3 4 5 6 7 8 9 10; do
    seen=$(colours "$sun" "$planet" "$virtual2")
    [ "$seen" = "$SUN $BACKGROUND $VIRTUAL2 " ] && break
    sleep 1
done
[ "$seen" = "$SUN $BACKGROUND $VIRTUAL2 " ] ||
    fail "sun, planet's place, virtual 2: expected $SUN $BACKGROUND $VIRTUAL2, saw $seen"
grep -qx 'kepler-animation: ignored in the set-up: "colour": unknown key' "$work/program.log" ||
    fail "the ignored key was not reported on one line: $(cat "$work/program.log")"
echo "started in the set-up: sun, planet's place, virtual 2 = $seen"

# The picture is the eleventh stop of the focus chain; the menu opens at its centre, over the
# figure's background.
timeout 10 xdotool windowfocus --sync "$window" || fail "xdotool could not focus the window"
sleep 1
for i in 1 2 3 4 5 6 7 8 9 10; do timeout 10 xdotool key Tab; done
timeout 10 xdotool key Menu
eval "$(xdotool getwindowgeometry --shell "$window")"
at=$((X + 300)),$((Y + 270)) # the menu's left margin, beside its texts
menu=""
for attempt in 1 2 3 4 5 6 7 8 9 10; do
    timeout 20 import -window root "png:$work/root.png" || fail "import failed"
    menu=$(timeout 20 convert "$work/root.png" -format "%[fx:p{$at}.r>0.8&&p{$at}.g>0.8]" info:)
    [ "$menu" = 1 ] && break
    sleep 1
done
[ "$menu" = 1 ] || fail "the menu key on the picture opened no menu at $at"
echo "the menu key opened the picture's menu"
rm -rf "$work"
