#!/usr/bin/env bash
# Installs what is missing (including what only the tests need), builds and runs every test:
# first the release build, then the web build (the page, tested in headless Chromium), then the
# asan build (AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer), where any
# sanitizer report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh test
# The browser tests' automation library, as pinned by its lock file; installed again only when
# the lock file changes.
if ! cmp -s tests/web/package-lock.json tests/web/node_modules/.installed-lock.json; then
    npm ci --prefix tests/web --ignore-scripts --no-audit --no-fund
    cp tests/web/package-lock.json tests/web/node_modules/.installed-lock.json
fi
for preset in release web asan; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j"$(nproc)"
    ctest --preset "$preset" --output-on-failure
done
