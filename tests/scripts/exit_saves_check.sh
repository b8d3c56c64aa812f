#!/usr/bin/env bash
# Every way the real game can be ended from outside saves the roster on its
# way out: SIGTERM, SIGINT, SIGHUP, SIGQUIT, its
# window destroyed by another client, and its display connection killed.
# Each run starts on a three-player roster with a damaged tail, which the
# game logs as it reads it, just before it sets its save on exit: once that
# line is in Debug.txt, any way out must save. The save keeps the damaged file
# as Orvane.ply.bak and rewrites Orvane.ply with the same three players (the
# filler numbers among their lines are drawn anew at every save).
set -euo pipefail

game="$(realpath "${1:?usage: exit_saves_check.sh path/to/orvane}")"
roster="$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../fuzz/corpus/roster/three_players")"
fail() {
    echo "exit-save check FAILED: $*" >&2
    if [ -n "${workdir:-}" ] && [ -f "$workdir/stderr.txt" ]; then
        echo "--- the game's stderr:" >&2
        cat "$workdir/stderr.txt" >&2
    fi
    exit 1
}
for tool in Xvfb xdpyinfo xdotool xkill; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
xvfb_session_start 1024x768

# The game's own top-level window (SDL keeps a hidden one of its own too).
visible_window() {
    DISPLAY="$display" xdotool search --onlyvisible --name '^Orvane$' 2>/dev/null | head -n 1
}

for way in SIGTERM SIGINT SIGHUP SIGQUIT window-destroyed connection-killed; do
    rm -f "$workdir/Debug.txt" "$workdir"/Orvane.ply*
    { cat "$roster"; echo "a damaged tail"; } >"$workdir/Orvane.ply"
    # A shell without job control starts background commands with SIGINT and
    # SIGQUIT ignored, and the game rightly keeps a signal it inherits as
    # ignored: give it the defaults a player's terminal gives it.
    xvfb_start_game --default-signal=INT,QUIT SDL_AUDIODRIVER=dummy
    wait_for_line 300 'Orvane.ply.bak' "$workdir/Debug.txt" || fail "$way: the game never read its roster"
    # Looked up only now: SDL replaces its first window when it sets up the
    # renderer, before the game starts.
    shown="$(visible_window)"
    [ -n "$shown" ] || fail "$way: the game's window is not shown"
    case "$way" in
        SIG*) kill -"${way#SIG}" "$game_pid" ;;
        window-destroyed) DISPLAY="$display" xdotool windowclose "$shown" ;;
        connection-killed) DISPLAY="$display" xkill -id "$shown" >/dev/null ;;
    esac
    xvfb_wait_for_game_exit 300 "$way"
    [ -f "$workdir/Orvane.ply.bak" ] || fail "$way: the roster was not saved (exit code $status)"
    { cat "$roster"; echo "a damaged tail"; } | cmp -s - "$workdir/Orvane.ply.bak" ||
        fail "$way: the backup differs from the file read"
    [ "$(grep -v '^[0-9]*$' "$workdir/Orvane.ply")" = "$(grep -v '^[0-9]*$' "$roster")" ] ||
        fail "$way: the saved roster does not hold the same players"
    [ "$(wc -l <"$workdir/Orvane.ply")" = "$(wc -l <"$roster")" ] || fail "$way: the saved roster has another length"
    echo "  $way: exit code $status, roster saved"
done
echo "exit-save check passed: every way out saved the roster"
