# Sourced (not run) by the scripts that drive the real game under Xvfb: a
# free display, a temporary working directory, and a cleanup on exit that
# ends the game and Xvfb and removes the directory. The sourcing script
# defines fail (message) and starts the game itself, storing its id in
# game_pid.

# Starts Xvfb on the first free display number from first to last, with the
# screen size given ("1280x1024"); sets display, workdir, xvfb_pid, game_pid.
xvfb_session_start() {
    local first=$1 last=$2 screen=$3 number
    display=""
    for number in $(seq "$first" "$last"); do
        if [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ]; then
            display=":$number"
            break
        fi
    done
    [ -n "$display" ] || fail "no free X display number"

    workdir="$(realpath "$(mktemp -d)")"
    xvfb_pid=""
    game_pid=""
    trap xvfb_session_cleanup EXIT

    Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp >"$workdir/xvfb.txt" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        if xdpyinfo -display "$display" >/dev/null 2>&1; then break; fi
        sleep 0.1
    done
    xdpyinfo -display "$display" >/dev/null 2>&1 || fail "Xvfb did not start"
}

xvfb_session_cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill -KILL "$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$workdir"
}

# Waits up to tries tenths of a second for the game's window; sets window.
xvfb_wait_for_window() {
    local tries=$1
    window=""
    for _ in $(seq "$tries"); do
        window="$(DISPLAY="$display" xdotool search --name '^Orvane$' 2>/dev/null | head -n 1 || true)"
        [ -n "$window" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before it showed a window"
        sleep 0.1
    done
    fail "no window named Orvane appeared"
}

# Waits up to tries tenths of a second for the game to end after what was
# done ("SIGTERM", "Quit"); sets status to its exit code.
xvfb_wait_for_game_exit() {
    local tries=$1 after=$2
    for _ in $(seq "$tries"); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the game was still running $((tries / 10)) seconds after $after"
    status=0
    wait "$game_pid" || status=$?
    game_pid=""
}
