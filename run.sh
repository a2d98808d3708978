#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh run
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target kepler-animation
exec build/release/desktop/kepler-animation "$@"
