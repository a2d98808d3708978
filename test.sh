#!/usr/bin/env bash
# Installs what is missing (including what only the tests need), builds and runs every test:
# first the release build, then the asan build (AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer), where any sanitizer report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh test
for preset in release asan; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j"$(nproc)"
    ctest --preset "$preset" --output-on-failure
done
