# The end-to-end scripts' common frame, sourced after they set $program: the script runs itself
# again on a free virtual X display, starts the program there and waits for its window.
# Needs xvfb (Xvfb, xvfb-run, xauth), xdotool and imagemagick. Every wait has a timeout.

title="Animation zur Keplerschen Gleichung"

# on_virtual_display WIDTHxHEIGHT: the rest of the calling script runs on such a display.
on_virtual_display() {
    [ -n "${KEPLER_E2E_INNER:-}" ] && return 0
    for tool in xvfb-run Xvfb xauth xdotool import convert; do
        command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
    done
    [ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
    export KEPLER_E2E_INNER=1
    exec timeout 150 xvfb-run -a -s "-screen 0 ${1}x24 -dpi 96" "$0" "$program"
}

fail() {
    echo "FAIL: $*" >&2
    echo "screenshots and the program's output are in $work" >&2
    exit 1
}

stop_program() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# start_program [ARGUMENT...]: the program's output goes to $work/program.log; sets $work, $pid
# and $window.
start_program() {
    work=$(mktemp -d)
    "$program" "$@" >"$work/program.log" 2>&1 &
    pid=$!
    trap stop_program EXIT
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) || true
    [ -n "$window" ] || fail "the window did not appear within 30 s"
}
