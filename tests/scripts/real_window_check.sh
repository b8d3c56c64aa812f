#!/usr/bin/env bash
# Starts the real game under Xvfb in a temporary working directory that has
# an old Debug.txt and no Data folder, and checks that it keeps a window open
# for 3 seconds, writes a fresh Debug.txt naming the missing folder, and ends
# with exit code 0 within 2 seconds of SIGTERM.
set -euo pipefail

game="$(realpath "${1:?usage: real_window_check.sh path/to/orvane}")"
fail() {
    echo "real-window check FAILED: $*" >&2
    if [ -n "${workdir:-}" ] && [ -f "$workdir/stderr.txt" ]; then
        echo "--- the game's stderr:" >&2
        cat "$workdir/stderr.txt" >&2
    fi
    exit 1
}

display=""
for number in $(seq 91 120); do
    if [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ]; then
        display=":$number"
        break
    fi
done
[ -n "$display" ] || fail "no free X display number"

workdir="$(realpath "$(mktemp -d)")"
xvfb_pid=""
game_pid=""
cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill -KILL "$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$workdir"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$workdir/xvfb.txt" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    if xdpyinfo -display "$display" >/dev/null 2>&1; then break; fi
    sleep 0.1
done
xdpyinfo -display "$display" >/dev/null 2>&1 || fail "Xvfb did not start"

echo "an old line from an earlier run" >"$workdir/Debug.txt"
(cd "$workdir" && exec env DISPLAY="$display" "$game" 2>"$workdir/stderr.txt") &
game_pid=$!

window=""
for _ in $(seq 50); do
    window="$(DISPLAY="$display" xdotool search --name '^Orvane$' 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before it showed a window"
    sleep 0.1
done
[ -n "$window" ] || fail "no window named Orvane appeared"

sleep 3
kill -0 "$game_pid" 2>/dev/null || fail "the game did not keep running for 3 seconds"
DISPLAY="$display" xdotool search --name '^Orvane$' >/dev/null 2>&1 || fail "the window closed within 3 seconds"

grep -q "an old line" "$workdir/Debug.txt" && fail "Debug.txt still holds the old run's line"
grep -q "$workdir/Data/Images" "$workdir/Debug.txt" || fail "Debug.txt does not name the missing Data/Images folder"
grep -q "Data/Images" "$workdir/stderr.txt" || fail "stderr does not name the missing Data/Images folder"

kill -TERM "$game_pid"
for _ in $(seq 20); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game was still running 2 seconds after SIGTERM"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit code $status after SIGTERM"

echo "real-window check passed: window $window stayed open, Debug.txt fresh, exit 0 on SIGTERM"
