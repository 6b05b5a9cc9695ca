#!/bin/sh
# Start-up cost and cost at rest of the game, measured in one run beside two yardsticks:
# the floor, a Qt Widgets window that shows one label and one button (any Qt window that
# draws text pays for the font database), and an empty Qt window.
#
#   start-up      time from the start of the process to its first painted window, as
#                 the program itself logs it (category broadsider.startup), median of runs
#   start CPU     processor time used up to that first paint, from the same log line
#   peak memory   peak resident set size, from /usr/bin/time -v, median of runs
#   instructions  instructions executed up to the first paint, counted by valgrind's
#                 callgrind: it dumps its counts on entering FirstPaintReport::Report,
#                 which runs once, at the first paint; the run is then ended. QHash's
#                 seed is fixed, so the count is the same from run to run up to the
#                 game's random fleet and the X server's timing (a few in 10,000)
#   wake-ups      voluntary context switches of all the program's threads per second,
#                 from /proc/PID/task/*/status, over rest_seconds of waiting: the floor
#                 after its first paint; the game in placement, on the player's turn
#                 and after a game has ended (driven there with xdotool), with the
#                 processor time used meanwhile (/proc/PID/schedstat)
#                 Qt wakes every program once about 30 s after its start, the floor too:
#                 0.1 per second in the window that holds that moment is Qt's, not ours
#
# Usage: bench/startup/measure-startup.sh <build-dir> [runs] [game-program]
# Without a display it runs itself under xvfb-run, or else on Qt's offscreen platform
# (where the instructions and wake-ups are not measured). Without valgrind or xdotool
# those parts are skipped with a message.
set -eu

build=${1:?usage: measure-startup.sh <build-dir> [runs] [game-program]}
runs=${2:-7}
game=${3:-$build/app/broadsider}
floor=$build/bench/startup/text_floor_window
empty=$build/bench/startup/minimal_window
rest_seconds=10

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    if command -v xvfb-run > /dev/null; then
        exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
    fi
    export QT_QPA_PLATFORM=offscreen
fi
on_x11=no
[ -n "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-xcb}" = xcb ] && on_x11=yes

for program in "$game" "$floor" "$empty"; do
    if [ ! -x "$program" ]; then
        echo "measure-startup: $program is missing; build it first" >&2
        exit 1
    fi
done

work=$(mktemp -d)
running=""
cleanup() {
    for pid in $running; do kill "$pid" 2> /dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
# The game keeps its records and settings in a private home, never the real one.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"

# Runs the command given after $1 until it succeeds; after about 120 s fails, saying
# that $1 never came.
wait_until() {
    what=$1
    shift
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 2400 ]; then
            echo "measure-startup: $what never came" >&2
            exit 1
        fi
        sleep 0.05
    done
}

# Waits until file $1 holds a line matching $2.
has_line() { grep -q "$2" "$1" 2> /dev/null; }
wait_for_line() { wait_until "a \"$2\" line in $1" has_line "$1" "$2"; }

# Whether callgrind has written the counts of part 1 of its run, whose file name starts with $1.
has_counts() { ls "$1".*.1 > /dev/null 2>&1 && grep -q "^totals:" "$1".*.1; }

# The process that a wrapper ($1: /usr/bin/time, valgrind) started.
child_of() {
    tr -d " " < "/proc/$1/task/$1/children"
}

# ---- start-up time, processor time and peak memory ---------------------------------

# One run of a program: appends "start-up-ms peak-kB start-cpu-ms" to a results file.
# The program runs on for a second after its first paint, so that the work that waits
# for the first paint counts in its peak memory.
time_and_memory() {
    program=$1
    results=$2
    : > "$work/log"
    QT_LOGGING_RULES="broadsider.startup.info=true" \
        /usr/bin/time -v -o "$work/time" "$program" > /dev/null 2> "$work/log" &
    time_pid=$!
    running=$time_pid
    wait_for_line "$work/log" "first paint after"
    sleep 1
    kill -TERM "$(child_of "$time_pid")"
    { wait "$time_pid" || true; } 2> /dev/null
    running=""
    startup=$(sed -n 's/.*first paint after \([0-9.]*\) ms.*/\1/p' "$work/log")
    start_cpu=$(sed -n 's/.*first paint after .*, \([0-9.]*\) ms of processor time.*/\1/p' "$work/log")
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
    echo "$startup $peak $start_cpu" >> "$results"
}

median() {   # column number, results file
    cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

i=0
while [ "$i" -lt "$runs" ]; do
    time_and_memory "$floor" "$work/floor"
    time_and_memory "$empty" "$work/empty"
    time_and_memory "$game" "$work/game"
    i=$((i + 1))
done

# ---- instructions to the first paint -------------------------------------------------

# Prints the instructions a program executes up to its first paint, or "-".
instructions() {
    program=$1
    out=$work/callgrind
    rm -f "$out".*
    QT_HASH_SEED=0 QT_LOGGING_RULES="broadsider.startup.info=true" \
        valgrind --tool=callgrind --dump-before='broadsider::FirstPaintReport::Report*' \
        --callgrind-out-file="$out.%p" "$program" > /dev/null 2> "$work/valgrind" &
    valgrind_pid=$!
    running=$valgrind_pid
    wait_until "callgrind's count at the first paint of $program" has_counts "$out"
    kill -TERM "$valgrind_pid"
    { wait "$valgrind_pid" || true; } 2> /dev/null
    running=""
    sed -n 's/^totals: *//p' "$out".*.1
}

floor_ir=-
game_ir=-
if [ "$on_x11" = no ]; then
    echo "measure-startup: instructions are counted on X11 only" >&2
elif ! command -v valgrind > /dev/null; then
    echo "measure-startup: valgrind is missing; instructions not counted" >&2
else
    floor_ir=$(instructions "$floor")
    game_ir=$(instructions "$game")
fi

# ---- wake-ups at rest ---------------------------------------------------------------

# Voluntary context switches of all threads of process $1 so far.
switches() {
    cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'
}

# Prints "wake-ups-per-second cpu-ms-per-second" for process $1 over rest_seconds.
at_rest() {
    switches_before=$(switches "$1")
    busy_before=$(cut -d' ' -f1 "/proc/$1/schedstat")
    sleep "$rest_seconds"
    switches_after=$(switches "$1")
    busy_after=$(cut -d' ' -f1 "/proc/$1/schedstat")
    awk -v s0="$switches_before" -v s1="$switches_after" -v b0="$busy_before" -v b1="$busy_after" -v t="$rest_seconds" \
        'BEGIN { printf "%.1f %.3f", (s1 - s0) / t, (b1 - b0) / 1e6 / t }'
}

# Starts program $1 with the game's flow log on; sets started_pid once it has painted.
start_resting() {
    : > "$work/restlog"
    QT_LOGGING_RULES="broadsider.startup.info=true;broadsider.flow.debug=true" "$1" > /dev/null 2> "$work/restlog" &
    started_pid=$!
    running=$started_pid
    wait_for_line "$work/restlog" "first paint after"
    sleep 1   # past what waits for the first paint
}

stop_resting() {
    kill -TERM "$started_pid"
    { wait "$started_pid" || true; } 2> /dev/null
    running=""
}

# Clicks the game's client area at (x, y); the menu bar sits above the client area.
click() {
    xdotool mousemove --window "$window" "$1" $(($2 + menu_bar)) click 1
    sleep 0.3
}

# Clicks cell (row, column) of the 8x8 board, which starts 20 + 30 pixels into the
# client area, in cells of 50 pixels.
click_cell() {
    click $((20 + 30 + $2 * 50 + 25)) $((20 + 30 + $1 * 50 + 25))
}

# Clicks the board's margin, off the grid, which changes nothing, and checks that the
# flow log then reports the game in state $1.
expect_state() {
    : > "$work/restlog"
    click 25 25
    wait_for_line "$work/restlog" "Game State="
    if ! grep -q "Game State=$1" "$work/restlog"; then
        echo "measure-startup: the game is not in state $1: $(grep "Game State=" "$work/restlog")" >&2
        exit 1
    fi
    sleep 1   # past the click's release and repaints
}

floor_rest="- -"
placement_rest="- -"
turn_rest="- -"
over_rest="- -"
if [ "$on_x11" = no ]; then
    echo "measure-startup: wake-ups are counted on X11 only" >&2
else
    start_resting "$floor"
    floor_rest=$(at_rest "$started_pid")
    stop_resting

    start_resting "$game"
    placement_rest=$(at_rest "$started_pid")
    if command -v xdotool > /dev/null; then
        window=$(xdotool search --sync --onlyvisible --pid "$started_pid" | head -n 1)
        menu_bar=$(($(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p') - 636))
        for row in 0 2 4 6; do click_cell "$row" 0; done   # the fleet of four ships, lying flat
        expect_state 1
        turn_rest=$(at_rest "$started_pid")
        click 725 355   # Show Solution: the player gives the duel up
        expect_state 3
        over_rest=$(at_rest "$started_pid")
    else
        echo "measure-startup: xdotool is missing; the game is measured at rest in placement only" >&2
    fi
    stop_resting
fi

# ---- the table -----------------------------------------------------------------------

echo "Start-up of $(basename "$game") beside a Qt window with one label and one button (the floor);"
echo "medians of $runs runs each, platform ${QT_QPA_PLATFORM:-xcb}"
row() { printf '%-16s %14s %16s %16s %14s\n' "$@"; }
row "" "start-up (ms)" "start CPU (ms)" "peak memory (kB)" "instructions"
row "floor" "$(median 1 "$work/floor")" "$(median 3 "$work/floor")" "$(median 2 "$work/floor")" "$floor_ir"
row "empty window" "$(median 1 "$work/empty")" "$(median 3 "$work/empty")" "$(median 2 "$work/empty")" ""
row "$(basename "$game")" "$(median 1 "$work/game")" "$(median 3 "$work/game")" "$(median 2 "$work/game")" "$game_ir"
awk -v gs="$(median 1 "$work/game")" -v fs="$(median 1 "$work/floor")" \
    -v gc="$(median 3 "$work/game")" -v fc="$(median 3 "$work/floor")" \
    -v gp="$(median 2 "$work/game")" -v fp="$(median 2 "$work/floor")" -v gi="$game_ir" -v fi="$floor_ir" 'BEGIN {
    instructions = (fi == "-") ? "-" : sprintf("%.2f", gi / fi)
    printf "%-16s %14.2f %16.2f %16.2f %14s\n", "ratio to floor", gs / fs, gc / fc, gp / fp, instructions
    printf "%-16s %14s %16s %16s %14s\n", "goal", "", "", "<= 1.05", "<= 1.05"
}'
echo
echo "At rest for $rest_seconds s (goal: no wake-ups)"
printf '%-32s %14s %14s\n' "" "wake-ups (/s)" "CPU (ms/s)"
printf '%-32s %14s %14s\n' "floor" $floor_rest
printf '%-32s %14s %14s\n' "$(basename "$game"), placing the fleet" $placement_rest
printf '%-32s %14s %14s\n' "$(basename "$game"), the player's turn" $turn_rest
printf '%-32s %14s %14s\n' "$(basename "$game"), the game over" $over_rest
