#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the program.
# ./run.sh --web instead builds the browser page, build/web/index.html, and opens it in the
# default browser, or prints its path when there is no display.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = --web ]; then
    tools/ensure-packages.sh web
    cmake --preset web >/dev/null
    cmake --build --preset web -j"$(nproc)" --target web-page
    page="$PWD/build/web/index.html"
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xdg-open >/dev/null; then
        xdg-open "$page"
    else
        echo "$page"
    fi
    exit 0
fi
tools/ensure-packages.sh run
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target kepler-animation
exec build/release/desktop/kepler-animation "$@"
