#!/bin/bash
# Builds the Debian package with CPack, unpacks it into a scratch folder (never into the system),
# checks its control fields and file list, and starts the unpacked program under Xvfb until its
# window appears.
#
# Usage: deb_check.sh <cpack> <build-dir> <app-id> <version> <icon-sizes, comma separated>
# Exit 77 (skipped) only when a needed tool is not installed.

set -euo pipefail

cpack_exe=$1
build=$2
app_id=$3
version=$4
IFS=, read -r -a icon_sizes <<<"$5"
title="Animation zur Keplerschen Gleichung"

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in timeout dpkg dpkg-deb dpkg-shlibdeps Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kepler-deb.XXXXXX")
app_pid=
xvfb_pid=
stop() {
    local pid=$1
    [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
cleanup() {
    stop "$app_pid"
    stop "$xvfb_pid"
    rm -rf "$tmp"
}
trap cleanup EXIT

# --- Build ------------------------------------------------------------------------------------
# -B keeps CPack's staging and the package out of the build tree.
if ! timeout 300 "$cpack_exe" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" \
    >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log" >&2
    fail "cpack -G DEB failed"
fi
arch=$(dpkg --print-architecture)
deb=$tmp/out/kepler-animation_${version}_${arch}.deb
[[ -f $deb ]] || fail "no $(basename "$deb"); CPack made: $(cd "$tmp/out" && ls -- *.deb 2>/dev/null)"

# --- Control fields ---------------------------------------------------------------------------
field() { timeout 30 dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == kepler-animation ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)'"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture is '$(field Architecture)'"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
[[ -n $(field Section) ]] || fail "no Section"

depends=$(field Depends)
echo "Depends: $depends"
# fonts-dejavu-core is named by hand; the others must come from shlibdeps reading the binary.
depends_on() {
    local entry
    IFS=',|' read -r -a entries <<<"$depends"
    for entry in "${entries[@]}"; do
        entry=${entry#"${entry%%[! ]*}"}
        [[ ${entry%% *} == "$1" ]] && return 0
    done
    return 1
}
for package in fonts-dejavu-core libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 \
               libqt6printsupport6 libqrcodegencpp1; do
    depends_on "$package" || fail "Depends lacks $package"
done

# --- File list --------------------------------------------------------------------------------
root=$tmp/root
timeout 60 dpkg-deb -x "$deb" "$root"
expected=(
    ./usr/bin/kepler-animation
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/metainfo/$app_id.metainfo.xml"
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in "${icon_sizes[@]}"; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
printf '%s\n' "${expected[@]}" | sort >"$tmp/expected.txt"
(cd "$root" && find . ! -type d | sort) >"$tmp/actual.txt"
if ! diff -u "$tmp/expected.txt" "$tmp/actual.txt" >&2; then
    fail "the package's files differ from the expected list (- expected, + packaged)"
fi
[[ -x $root/usr/bin/kepler-animation ]] || fail "usr/bin/kepler-animation is not executable"

# --- Start under Xvfb -------------------------------------------------------------------------
# -displayfd lets the server pick a free display and say when it accepts clients, so parallel
# tests cannot collide on a display number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
    [[ -s $tmp/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$tmp/xvfb.log" >&2; fail "Xvfb did not start"; }
    sleep 0.1
done
[[ -s $tmp/display ]] || fail "Xvfb gave no display within 20 s"
DISPLAY=":$(head -n 1 "$tmp/display")"
export DISPLAY

QT_QPA_PLATFORM=xcb "$root/usr/bin/kepler-animation" >"$tmp/app.log" 2>&1 &
app_pid=$!
wid=
for _ in $(seq 300); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        cat "$tmp/app.log" >&2
        fail "the unpacked program ended before its window appeared"
    fi
    wid=$(timeout 5 xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1) || true
    [[ -n $wid ]] && break
    sleep 0.1
done
if [[ -z $wid ]]; then
    cat "$tmp/app.log" >&2
    fail "no visible window \"$title\" within 30 s"
fi
echo "window $wid appeared"

# Docks and task bars match the window to the menu entry by WM_CLASS.
wm_class=$(timeout 10 xprop -id "$wid" WM_CLASS)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$app_id.desktop")
if [[ -n $startup_class && $wm_class != *"\"$startup_class\""* ]]; then
    fail "StartupWMClass=$startup_class does not match the window's $wm_class"
fi

# The window carries the program's own multi-size icon, as kepler::applicationIcon() gives it.
# Qt leaves out sizes too large for one X request (256 px), so only the small sizes that title
# and task bars use are required, and nothing but the rendered sizes may appear.
shown=$(timeout 10 xprop -id "$wid" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' || true)
[[ -n $shown ]] || fail "the window has no icon (_NET_WM_ICON is not set)"
echo "window icon sizes: $(tr '\n' ' ' <<<"$shown")"
for size in 16 32 48; do
    grep -qx "${size}x$size" <<<"$shown" || fail "the window icon has no ${size}x$size image"
done
while read -r image; do
    [[ " ${icon_sizes[*]} " == *" ${image%x*} "* && ${image%x*} == "${image#*x}" ]] ||
        fail "the window icon has a ${image} image, which the build does not render"
done <<<"$shown"

echo "PASS: package builds, holds the expected files and its program opens its window"
