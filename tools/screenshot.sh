#!/bin/sh
# Remakes docs/screenshot.png: the window as it opens, on a virtual X display.
#   tools/screenshot.sh [program [output.png]]
# Needs xvfb (Xvfb, xvfb-run, xauth), xdotool and imagemagick. The German locale shows the
# numbers as a German user sees them.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/release/desktop/kepler-animation}
output=${2:-$root/docs/screenshot.png}
title="Animation zur Keplerschen Gleichung"

if [ -z "${KEPLER_SCREENSHOT_DISPLAY:-}" ]; then
    [ -x "$program" ] || { echo "no program at $program; build it first" >&2; exit 1; }
    export KEPLER_SCREENSHOT_DISPLAY=1
    exec timeout 120 xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$0" "$program" "$output"
fi

LANG=de_DE.UTF-8 LC_ALL= "$program" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
# Give the first paint time to reach the server.
sleep 2
mkdir -p "$(dirname "$output")"
timeout 30 import -window "$window" "png:$output"
echo "wrote $output ($(identify -format '%wx%h' "$output"))"
