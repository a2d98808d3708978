#!/usr/bin/env bash
# Start-up of the program against a bare Qt window (a QWidget with one QLabel) built with the
# same flags: the median time from process start to the first frame on the screen, the median
# peak resident memory, and the two ratios, on a virtual X display.
#   bench/startup.sh [build-dir] [runs]     (default build/release, 10 runs of each probe)
# Builds nothing: build first (see bench/README.md). Needs xvfb and xauth.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-10}
probe=$build/bench/kepler-startup-probe
bare=$build/bench/bare-window-probe

if [ -z "${KEPLER_STARTUP_INNER:-}" ]; then
    for p in "$probe" "$bare"; do
        [ -x "$p" ] || { echo "no probe at $p: build first (bench/README.md)" >&2; exit 1; }
    done
    command -v xvfb-run >/dev/null || { echo "missing tool: xvfb-run (package xvfb)" >&2; exit 1; }
    export KEPLER_STARTUP_INNER=1
    exec timeout 300 xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$0" "$build" "$runs"
fi

unset QT_QPA_PLATFORM # the probes must come up on the virtual display

# One run: prints "first_frame_ms=… max_rss_kib=…". The start time is taken right before exec,
# without starting another process for it; the timeout of the whole script covers a hang.
run() {
    (
        KEPLER_PROBE_START_US=${EPOCHREALTIME/[.,]/}
        export KEPLER_PROBE_START_US
        exec "$1" 2>/dev/null
    )
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A first run of each fills the file system cache and the font cache; it is not counted.
run "$probe" >/dev/null
run "$bare" >/dev/null

# Sets ms and kib from one run of the probe $1.
measure() {
    local line
    line=$(run "$1")
    ms=$(sed -n 's/.*first_frame_ms=\([0-9.]*\).*/\1/p' <<<"$line")
    kib=$(sed -n 's/.*max_rss_kib=\([0-9]*\).*/\1/p' <<<"$line")
    if [ -z "$ms" ] || [ -z "$kib" ]; then
        echo "$(basename "$1") gave no result: $line" >&2
        exit 1
    fi
}

# Alternating, so that a slow spell of the machine hits both alike.
probe_ms=() probe_kib=() bare_ms=() bare_kib=()
for ((i = 0; i < runs; i++)); do
    measure "$probe"
    probe_ms+=("$ms") probe_kib+=("$kib")
    measure "$bare"
    bare_ms+=("$ms") bare_kib+=("$kib")
done

pm=$(printf '%s\n' "${probe_ms[@]}" | median)
pk=$(printf '%s\n' "${probe_kib[@]}" | median)
bm=$(printf '%s\n' "${bare_ms[@]}" | median)
bk=$(printf '%s\n' "${bare_kib[@]}" | median)

awk -v pm="$pm" -v pk="$pk" -v bm="$bm" -v bk="$bk" -v runs="$runs" 'BEGIN {
    printf "%d runs each, medians            first frame   peak RSS\n", runs
    printf "kepler-startup-probe              %8.1f ms %8d KiB\n", pm, pk
    printf "bare-window-probe                 %8.1f ms %8d KiB\n", bm, bk
    tr = pm / bm; mr = pk / bk
    printf "ratio first frame  %.2f  (target <= 1.5)  %s\n", tr, tr <= 1.5 ? "met" : "MISSED"
    printf "ratio peak RSS     %.2f  (target <= 1.2)  %s\n", mr, mr <= 1.2 ? "met" : "MISSED"
}'
