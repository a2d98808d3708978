#!/bin/sh
# The real program read and driven through AT-SPI, as a screen reader does: a virtual X display,
# a private session bus, the accessibility bus it activates, and a Python client. The client
# ends the program as a window manager would, through kepler-xclose, so that it exits by itself.
#   atspi.sh path/to/kepler-animation path/to/kepler-xclose [client.py [client args...]]
# Exits 77 (skipped) only when a needed tool is not installed.
set -eu

program=${1:?usage: atspi.sh path/to/kepler-animation path/to/kepler-xclose [client.py ...]}
xclose=${2:?usage: atspi.sh path/to/kepler-animation path/to/kepler-xclose [client.py ...]}
here=$(cd "$(dirname "$0")" && pwd)
# Debian's bindings live in the system interpreter, not in one a PATH may put first.
python=/usr/bin/python3

if [ -z "${KEPLER_ATSPI_INNER:-}" ]; then
    for tool in xvfb-run Xvfb xauth xdotool dbus-run-session dbus-daemon; do
        command -v "$tool" >/dev/null || { echo "skipped: missing tool $tool" >&2; exit 77; }
    done
    [ -x /usr/libexec/at-spi-bus-launcher ] && [ -x /usr/libexec/at-spi2-registryd ] ||
        { echo "skipped: at-spi2-core is not installed" >&2; exit 77; }
    "$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
        2>/dev/null || { echo "skipped: python3-gi or gir1.2-atspi-2.0 missing" >&2; exit 77; }
    [ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
    [ -x "$xclose" ] || { echo "no kepler-xclose at $xclose" >&2; exit 1; }
    export KEPLER_ATSPI_INNER=1
    # dbus-run-session ends the session bus with the client, and with it the accessibility bus
    # and registry it activated; xvfb-run ends the display.
    exec timeout -k 5 170 xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
        dbus-run-session -- "$0" "$@"
fi

shift 2
[ $# -gt 0 ] || set -- "$here/test_window.py"
script=$1
shift
KEPLER_XCLOSE=$xclose exec "$python" -u "$script" "$program" "$@"
