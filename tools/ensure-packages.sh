#!/usr/bin/env bash
# Installs the Debian packages the project needs, if any is missing.
# Usage: tools/ensure-packages.sh run|web|test
#   run   the desktop program
#   web   the browser page (Emscripten build)
#   test  both, and what the tests need
set -euo pipefail

run_packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev fonts-dejavu-core libqrcodegencpp-dev)
# Emscripten's JavaScript optimizer needs acorn, Debian's node-acorn; the page's icons are rendered
# with rsvg-convert; its QR codes come from node-qrcode-generator; its script is minified with
# terser.
web_packages=(cmake make emscripten node-acorn nodejs xdg-utils librsvg2-bin
              node-qrcode-generator imagemagick terser)
test_packages=(xvfb xauth xdotool x11-utils imagemagick libbenchmark-dev libx11-dev fontconfig
               desktop-file-utils appstream dpkg-dev file locales chromium npm
               dbus at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0 librsvg2-bin
               poppler-utils zbar-tools)

case "${1:-run}" in
    run) wanted=("${run_packages[@]}") ;;
    web) wanted=("${web_packages[@]}") ;;
    test) wanted=("${run_packages[@]}" "${web_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 run|web|test" >&2; exit 2 ;;
esac

# Names other installed packages provide count as present: some Node.js builds carry npm and
# conflict with Debian's npm package.
provided=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' 2>/dev/null |
           sed -n 's/^ii *|//p' | tr ',' '\n' | sed 's/ *(.*//; s/^ *//')
installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed' ||
        grep -qxF -- "$1" <<<"$provided"
}

missing=()
for p in "${wanted[@]}"; do
    if ! installed "$p" && [[ " ${missing[*]} " != *" $p "* ]]; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
