#!/usr/bin/env bash
# Export of the figure against start-up: the median wall time of `kepler-animation --export` to
# an SVG and to a PNG file (process start to exit, no display), and of the start-up probe to its
# first frame on a virtual X display, and the two ratios.
#   bench/export.sh [build-dir] [runs]     (default build/release, 20 runs of each)
# Builds nothing: build first (see bench/README.md). Needs xvfb and xauth.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-20}
program=$build/desktop/kepler-animation
probe=$build/bench/kepler-startup-probe

if [ -z "${KEPLER_EXPORT_INNER:-}" ]; then
    for p in "$program" "$probe"; do
        [ -x "$p" ] || { echo "no program at $p: build first (bench/README.md)" >&2; exit 1; }
    done
    command -v xvfb-run >/dev/null || { echo "missing tool: xvfb-run (package xvfb)" >&2; exit 1; }
    export KEPLER_EXPORT_INNER=1
    exec timeout 300 xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$0" "$build" "$runs"
fi

unset QT_QPA_PLATFORM
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

now_us() { echo "${EPOCHREALTIME/[.,]/}"; }

# Milliseconds of one export to the file $1.
export_ms() {
    local start end
    start=$(now_us)
    env -u DISPLAY "$program" 'e=0.9&M=36&projection=1' --export "$out/$1" 2>/dev/null
    end=$(now_us)
    awk -v d=$((end - start)) 'BEGIN { printf "%.1f\n", d / 1000 }'
}

# Milliseconds from the probe's start to its first frame.
probe_ms() {
    (
        KEPLER_PROBE_START_US=$(now_us)
        export KEPLER_PROBE_START_US
        exec "$probe" 2>/dev/null
    ) | sed -n 's/.*first_frame_ms=\([0-9.]*\).*/\1/p'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# First runs fill the caches; not counted.
export_ms f.svg >/dev/null; export_ms f.png >/dev/null; probe_ms >/dev/null
svg=() png=() first=()
for ((i = 0; i < runs; i++)); do
    svg+=("$(export_ms f.svg)")
    png+=("$(export_ms f.png)")
    first+=("$(probe_ms)")
done
s=$(printf '%s\n' "${svg[@]}" | median)
p=$(printf '%s\n' "${png[@]}" | median)
f=$(printf '%s\n' "${first[@]}" | median)
awk -v runs="$runs" -v s="$s" -v p="$p" -v f="$f" 'BEGIN {
    printf "%d runs of each, medians\n", runs
    printf "start-up to first frame   %6.1f ms\n", f
    printf "export SVG                %6.1f ms   ratio %.2f (target <= 1.5)  %s\n", s, s / f, s / f <= 1.5 ? "met" : "MISSED"
    printf "export PNG                %6.1f ms   ratio %.2f (target <= 1.5)  %s\n", p, p / f, p / f <= 1.5 ? "met" : "MISSED"
}'
