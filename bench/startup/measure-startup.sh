#!/bin/sh
# Start-up time, peak memory and idle processor time of the game, measured beside a
# minimal Qt Widgets program that opens an empty 800 x 636 window. The two run in
# turn, several times each; the medians and their ratios are printed.
#
#   start-up   time from the start of the process to its first painted window, as the
#              program itself logs it (category broadsider.startup)
#   start CPU  processor time used up to that first paint, from the same log line; it
#              varies less than the wall-clock figure on a busy machine
#   memory     peak resident set size, from /usr/bin/time -v
#   idle       processor time used while the window sits idle after its first paint,
#              in milliseconds per second
#
# Usage: bench/startup/measure-startup.sh <build-dir> [runs] [game-program]
# Without a display it runs itself under xvfb-run, or else on Qt's offscreen platform.
set -eu

build=${1:?usage: measure-startup.sh <build-dir> [runs] [game-program]}
runs=${2:-7}
game=${3:-$build/app/broadsider}
minimal=$build/bench/startup/minimal_window
idle_seconds=2   # how long each window sits idle after its first paint

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    if command -v xvfb-run > /dev/null; then
        exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
    fi
    export QT_QPA_PLATFORM=offscreen
fi

for program in "$game" "$minimal"; do
    if [ ! -x "$program" ]; then
        echo "measure-startup: $program is missing; build it first" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run of a program: appends "start-up-ms peak-kB idle-ms-per-s start-cpu-ms" to a
# results file.
# Idle processor time comes from the kernel's nanosecond count in /proc/PID/schedstat,
# read once the window is painted and again after idle_seconds.
measure() {
    program=$1
    results=$2
    QT_LOGGING_RULES="broadsider.startup.info=true" \
        /usr/bin/time -v -o "$work/time" "$program" > /dev/null 2> "$work/log" &
    time_pid=$!
    tries=0
    until grep -q "first paint after" "$work/log"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 200 ]; then
            echo "measure-startup: $program logged no first paint" >&2
            kill "$time_pid" 2> /dev/null || true
            exit 1
        fi
        sleep 0.05
    done
    pid=$(tr -d " " < "/proc/$time_pid/task/$time_pid/children")
    busy_before=$(cut -d' ' -f1 "/proc/$pid/schedstat")
    sleep "$idle_seconds"
    busy_after=$(cut -d' ' -f1 "/proc/$pid/schedstat")
    kill -TERM "$pid"
    wait "$time_pid" || true

    startup=$(sed -n 's/.*first paint after \([0-9.]*\) ms.*/\1/p' "$work/log")
    start_cpu=$(sed -n 's/.*first paint after .*, \([0-9.]*\) ms of processor time.*/\1/p' "$work/log")
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
    awk -v s="$startup" -v p="$peak" -v b="$busy_before" -v a="$busy_after" -v t="$idle_seconds" -v c="$start_cpu" \
        'BEGIN { printf "%s %s %.3f %s\n", s, p, (a - b) / 1e6 / t, c }' >> "$results"
}

median() {   # column number, results file
    cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

i=0
while [ "$i" -lt "$runs" ]; do
    measure "$minimal" "$work/minimal"
    measure "$game" "$work/game"
    i=$((i + 1))
done

m_start=$(median 1 "$work/minimal"); g_start=$(median 1 "$work/game")
m_peak=$(median 2 "$work/minimal"); g_peak=$(median 2 "$work/game")
m_idle=$(median 3 "$work/minimal"); g_idle=$(median 3 "$work/game")
m_cpu=$(median 4 "$work/minimal"); g_cpu=$(median 4 "$work/game")

echo "Start-up of $(basename "$game") beside an empty Qt window; medians of $runs runs each, platform ${QT_QPA_PLATFORM:-xcb}"
printf '%-16s %14s %16s %18s %16s\n' "" "start-up (ms)" "peak memory (kB)" "idle CPU (ms/s)" "start CPU (ms)"
printf '%-16s %14s %16s %18s %16s\n' "minimal window" "$m_start" "$m_peak" "$m_idle" "$m_cpu"
printf '%-16s %14s %16s %18s %16s\n' "$(basename "$game")" "$g_start" "$g_peak" "$g_idle" "$g_cpu"
awk -v gs="$g_start" -v ms="$m_start" -v gp="$g_peak" -v mp="$m_peak" -v gc="$g_cpu" -v mc="$m_cpu" 'BEGIN {
    printf "%-16s %14.2f %16.2f %18s %16.2f\n", "ratio", gs / ms, gp / mp, "", gc / mc
    printf "%-16s %14s %16s\n", "goal", "<= 1.20", "<= 1.15"
}'
