#!/usr/bin/env bash
# Starts the real game under Xvfb in a temporary working directory that has
# an old Debug.txt and no Data folder, and checks that it keeps a window open
# for 3 seconds, writes a fresh Debug.txt naming the missing folder, and ends
# with exit code 0 soon after SIGTERM.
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

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
xvfb_session_start 1280x1024

echo "an old line from an earlier run" >"$workdir/Debug.txt"
xvfb_start_game

sleep 3
kill -0 "$game_pid" 2>/dev/null || fail "the game did not keep running for 3 seconds"
DISPLAY="$display" xdotool search --name '^Orvane$' >/dev/null 2>&1 || fail "the window closed within 3 seconds"

grep -q "an old line" "$workdir/Debug.txt" && fail "Debug.txt still holds the old run's line"
grep -q "$workdir/Data/Images" "$workdir/Debug.txt" || fail "Debug.txt does not name the missing Data/Images folder"
grep -q "Data/Images" "$workdir/stderr.txt" || fail "stderr does not name the missing Data/Images folder"

kill -TERM "$game_pid"
xvfb_wait_for_game_exit 300 SIGTERM
[ "$status" -eq 0 ] || fail "exit code $status after SIGTERM"

echo "real-window check passed: window $window stayed open, Debug.txt fresh, exit 0 on SIGTERM"
