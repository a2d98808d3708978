#!/bin/sh
# End to end on a projector: the real program started with --palette=projector and Qt's scale
# factor 1.5 on a virtual 1920 x 1080 display. The start figure must show in the projector's
# colours, at the scaled places, on the light window.
#   projector_e2e.sh path/to/kepler-animation
set -eu

program=${1:?usage: projector_e2e.sh path/to/kepler-animation}
. "$(dirname "$0")/xsession.sh"
on_virtual_display 1920x1080

export QT_SCALE_FACTOR=1.5
start_program --palette=projector

scale=1.5
. "$(dirname "$0")/../startfigure.sh"
# The projector palette's colours of the same elements.
SUN=B95000 PLANET=6E0032 VIRTUAL1=646464 VIRTUAL2=005FBE BACKGROUND=FFFFFF
expect_start_figure
# The option is taken as it is, with nothing said about it.
! grep -q '^kepler-animation:' "$work/program.log" || fail "the program said: $(cat "$work/program.log")"
rm -rf "$work"
