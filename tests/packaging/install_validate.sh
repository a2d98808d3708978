#!/bin/bash
# Installs the build tree into a scratch prefix and checks what application menus and software
# centres read from it: the desktop entry, the icons and the AppStream metainfo.
#
# Usage: install_validate.sh <cmake> <build-dir> <app-id> <version> <icon-sizes, comma separated>
# Exit 77 (skipped) only when a checking tool is not installed.

set -euo pipefail

cmake_exe=$1
build=$2
app_id=$3
version=$4
IFS=, read -r -a icon_sizes <<<"$5"

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in timeout desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/kepler-install.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/usr

if ! timeout 120 "$cmake_exe" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log" >&2
    fail "cmake --install failed"
fi

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
expected=(
    "$prefix/bin/kepler-animation"
    "$desktop"
    "$metainfo"
    "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in "${icon_sizes[@]}"; do
    expected+=("$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    [[ -f $file ]] || fail "not installed: ${file#"$tmp"}"
done
[[ -x $prefix/bin/kepler-animation ]] || fail "bin/kepler-animation is not executable"

timeout 60 desktop-file-validate "$desktop" || fail "desktop-file-validate rejects ${desktop#"$tmp"}"
timeout 60 appstreamcli validate --no-net "$metainfo" ||
    fail "appstreamcli validate rejects ${metainfo#"$tmp"}"
# The tree check also ties the metainfo to the desktop entry it names as launchable.
timeout 60 appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree fails"

# The menu shows these; the validators accept other values just as well.
key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
[[ $(key Name) == "Animation zur Keplerschen Gleichung" ]] || fail "Name is '$(key Name)'"
[[ $(key Categories) == "Education;Science;Astronomy;Physics;" ]] ||
    fail "Categories is '$(key Categories)'"
[[ -n $(key Comment) ]] || fail "no Comment"
[[ $(key Icon) == "$app_id" ]] || fail "Icon is '$(key Icon)', the installed icon is $app_id"
exec_name=$(key Exec)
exec_name=${exec_name%% *}
[[ -x $prefix/bin/$exec_name ]] || fail "Exec names '$exec_name', which is not installed in bin/"

# Software centres show the newest release; it must be the version being built.
newest=$(grep -o -m 1 '<release version="[^"]*"' "$metainfo" | sed 's/.*version="\([^"]*\)"/\1/')
[[ $newest == "$version" ]] ||
    fail "newest release in the metainfo is '$newest', the project is at $version"

echo "PASS: installed files validate"
