#!/usr/bin/env bash
# Installs the Debian packages the project needs, if any is missing.
# Usage: tools/ensure-packages.sh run|test
set -euo pipefail

run_packages=(cmake g++ make qt6-base-dev libgl-dev fonts-dejavu-core)
test_packages=(xvfb xauth xdotool x11-utils imagemagick libbenchmark-dev libx11-dev fontconfig
               desktop-file-utils appstream dpkg-dev file locales
               dbus at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0)

wanted=("${run_packages[@]}")
if [ "${1:-run}" = test ]; then
    wanted+=("${test_packages[@]}")
fi

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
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
