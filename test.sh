#!/usr/bin/env bash
# Installs what is missing (including what only the tests need), builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh test
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
ctest --preset release --output-on-failure
