# Sourced (not run) by the scripts that drive the real game under Xvfb: a
# display of its own, a temporary working directory, and a cleanup on exit that
# ends the game and Xvfb and removes the directory. The sourcing script
# defines fail (message) and starts the game itself, storing its id in
# game_pid.

# The waits here and in the scripts are bounds, not expectations: on a loaded
# machine, or beside other window runs, a start or an exit can take many
# seconds. Each bound is stretched by this factor; a wait that is met ends at
# once.
wait_factor="${ORVANE_WAIT_FACTOR:-3}"

# Starts Xvfb with the screen size given ("1280x1024") on a display that
# Xvfb picks itself (-displayfd): it takes the display's lock as it binds,
# so two runs at once can never share a display and screenshot each other's
# game. Sets display, workdir, xvfb_pid, game_pid.
xvfb_session_start() {
    local screen=$1 number="" fd
    display=""
    workdir="$(realpath "$(mktemp -d)")"
    xvfb_pid=""
    game_pid=""
    trap xvfb_session_cleanup EXIT

    # Xvfb writes the display number and a newline to the file once it
    # accepts connections.
    exec {fd}>"$workdir/display_number.txt"
    Xvfb -displayfd "$fd" -screen 0 "${screen}x24" -nolisten tcp >"$workdir/xvfb.txt" 2>&1 &
    xvfb_pid=$!
    exec {fd}>&-
    for _ in $(seq $((100 * wait_factor))); do
        if grep -q '^[0-9][0-9]*$' "$workdir/display_number.txt" 2>/dev/null; then
            number="$(head -n 1 "$workdir/display_number.txt")"
            break
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$number" ] || fail "Xvfb did not start (its output: $(cat "$workdir/xvfb.txt"))"
    display=":$number"
    xdpyinfo -display "$display" >/dev/null 2>&1 || fail "Xvfb did not answer on $display"
}

xvfb_session_cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill -KILL "$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$workdir"
}

# The scripts give 30 seconds to a start or an exit, times the wait factor.
# Waits up to tries tenths of a second (times the factor) for the game's
# window; sets window, and returns 1 when none showed in time.
xvfb_window_shows() {
    local tries=$(($1 * wait_factor))
    window=""
    for _ in $(seq "$tries"); do
        window="$(DISPLAY="$display" xdotool search --name '^Orvane$' 2>/dev/null | head -n 1 || true)"
        [ -n "$window" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before it showed a window"
        sleep 0.1
    done
    return 1
}

# Where a game that shows no window is waiting, thread by thread, and the
# windows the display has, for the log.
xvfb_describe_stuck_game() {
    local task waits=""
    for task in /proc/"$game_pid"/task/*; do waits+="$(cat "$task/wchan" 2>/dev/null || true) "; done
    echo "the game's threads wait in: $waits" >&2
    echo "the display's top windows: $(DISPLAY="$display" xdotool search --maxdepth 1 --name '' 2>/dev/null | wc -l)" >&2
}

# Starts the game ($game) in the session's folder with its stderr in
# stderr.txt, up to its window; the words given go to env before the game
# (options such as --default-signal=INT, then NAME=value). A start that shows
# no window in time is described in the log and made once more: a rare start
# on a loaded machine has been seen to show none for minutes, with nothing on
# its stderr.
xvfb_start_game() {
    local attempt
    for attempt in 1 2; do
        (cd "$workdir" && exec env "$@" DISPLAY="$display" "$game" 2>"$workdir/stderr.txt") &
        game_pid=$!
        xvfb_window_shows 300 && return 0
        echo "start $attempt of the game showed no window; its stderr: $(cat "$workdir/stderr.txt")" >&2
        xvfb_describe_stuck_game
        kill -KILL "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
        game_pid=""
    done
    fail "no window named Orvane appeared, in two starts"
}

# Waits up to tries tenths of a second (times the factor) for a line in a
# file; returns 1 when none came in time.
wait_for_line() {
    local tries=$(($1 * wait_factor)) pattern=$2 file=$3
    for _ in $(seq "$tries"); do
        grep -qF -- "$pattern" "$file" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to tries tenths of a second (times the factor) for the game to end
# after what was done ("SIGTERM", "Quit"); sets status to its exit code.
xvfb_wait_for_game_exit() {
    local tries=$(($1 * wait_factor)) after=$2
    for _ in $(seq "$tries"); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the game was still running $((tries / 10)) seconds after $after"
    status=0
    wait "$game_pid" || status=$?
    game_pid=""
}
