#!/usr/bin/env bash
# Start-up of the program against a bare Qt window (a QWidget with one QLabel) built with the
# same flags: the median time from process start to the first frame on the screen, the median
# peak resident memory, and the two ratios, on a virtual X display.
#   bench/startup.sh [build-dir] [runs]     (default build/release, 20 runs of each probe)
# Builds nothing: build first (see bench/README.md). Needs xvfb and xauth.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-20}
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

# Prints "median min max" of the numbers on standard input.
stats() {
    sort -n | awk '{ v[NR] = $1 }
        END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}

read -r pm pm_lo pm_hi < <(printf '%s\n' "${probe_ms[@]}" | stats)
read -r pk pk_lo pk_hi < <(printf '%s\n' "${probe_kib[@]}" | stats)
read -r bm bm_lo bm_hi < <(printf '%s\n' "${bare_ms[@]}" | stats)
read -r bk bk_lo bk_hi < <(printf '%s\n' "${bare_kib[@]}" | stats)

awk -v runs="$runs" \
    -v pm="$pm" -v pm_lo="$pm_lo" -v pm_hi="$pm_hi" -v pk="$pk" -v pk_lo="$pk_lo" -v pk_hi="$pk_hi" \
    -v bm="$bm" -v bm_lo="$bm_lo" -v bm_hi="$bm_hi" -v bk="$bk" -v bk_lo="$bk_lo" -v bk_hi="$bk_hi" 'BEGIN {
    printf "%d runs of each, alternating   first frame: median (min-max)   peak RSS: median (min-max)\n", runs
    printf "kepler-startup-probe           %6.1f ms (%.1f-%.1f)            %6d KiB (%d-%d)\n", pm, pm_lo, pm_hi, pk, pk_lo, pk_hi
    printf "bare-window-probe              %6.1f ms (%.1f-%.1f)            %6d KiB (%d-%d)\n", bm, bm_lo, bm_hi, bk, bk_lo, bk_hi
    tr = pm / bm; mr = pk / bk
    printf "ratio first frame  %.2f  (target <= 1.5)  %s\n", tr, tr <= 1.5 ? "met" : "MISSED"
    printf "ratio peak RSS     %.2f  (target <= 1.2)  %s\n", mr, mr <= 1.2 ? "met" : "MISSED"
}'
