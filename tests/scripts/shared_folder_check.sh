#!/usr/bin/env bash
# The real game in folders that a player, a crash or a second game can leave
# in an odd state:
# - a FIFO, a device and a folder in place of the menu's background picture,
#   the music and two sounds: the game starts, names each once in Debug.txt
#   as not usable, and still ends at once on SIGTERM, saving its roster;
# - two games in one folder: the second says on stderr that another game
#   holds the folder and writes no roster, not even on its way out; the
#   first, killed outright, leaves no stale lock, and the next game holds
#   the folder, removes the temporary file of the killed game's save and
#   saves the roster (its damaged original kept as the backup).
set -euo pipefail

game="$(realpath "${1:?usage: shared_folder_check.sh path/to/orvane}")"
data="$(dirname "$game")/Data"
roster="$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../fuzz/corpus/roster/three_players")"
other_pids=()
fail() {
    echo "shared-folder check FAILED: $*" >&2
    for pid in "${other_pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    for file in stderr.txt stderr_second.txt Debug.txt; do
        if [ -n "${workdir:-}" ] && [ -f "$workdir/$file" ]; then
            echo "--- $file:" >&2
            cat "$workdir/$file" >&2
        fi
    done
    exit 1
}
[ -d "$data/Images" ] && [ -d "$data/Sounds" ] || fail "no generated Data beside $game"
for tool in Xvfb xdpyinfo xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
xvfb_session_start 1024x768

start_game() {
    local err=$1
    (cd "$workdir" && exec env --default-signal=INT,QUIT DISPLAY="$display" SDL_AUDIODRIVER=dummy "$game" \
        2>"$workdir/$err") &
}

same_players() {
    [ "$(grep -v '^[0-9]*$' "$workdir/Orvane.ply")" = "$(grep -v '^[0-9]*$' "$roster")" ]
}

# ---- Special files in place of pictures and sounds --------------------------
mkdir -p "$workdir/Data/Images" "$workdir/Data/Sounds"
for folder in Images Sounds; do
    for file in "$data/$folder"/*; do
        ln -s "$file" "$workdir/Data/$folder/"
    done
done
rm "$workdir/Data/Images/FondMaster.png" "$workdir/Data/Sounds/MainMusic.wav" \
    "$workdir/Data/Sounds/Clic.wav" "$workdir/Data/Sounds/MouseOver.wav"
mkfifo "$workdir/Data/Images/FondMaster.png"
mkfifo "$workdir/Data/Sounds/MainMusic.wav"
ln -s /dev/zero "$workdir/Data/Sounds/Clic.wav"
mkdir "$workdir/Data/Sounds/MouseOver.wav"
cp "$roster" "$workdir/Orvane.ply"

xvfb_start_game --default-signal=INT,QUIT SDL_AUDIODRIVER=dummy
for line in "Image not loaded: Data/Images/FondMaster.png (not a regular file but a FIFO)" \
    "Sound not loaded: Data/Sounds/MainMusic.wav (not a regular file but a FIFO)" \
    "Sound not loaded: Data/Sounds/Clic.wav (not a regular file but a character device)" \
    "Sound not loaded: Data/Sounds/MouseOver.wav (not a regular file but a folder)"; do
    wait_for_line 300 "$line" "$workdir/Debug.txt" || fail "Debug.txt does not say: $line"
    [ "$(grep -cF -- "$line" "$workdir/Debug.txt")" = 1 ] || fail "said more than once: $line"
done
kill -TERM "$game_pid"
xvfb_wait_for_game_exit 300 "SIGTERM with special files in place of its data"
[ "$status" -eq 0 ] || fail "exit code $status after SIGTERM with special files in place of its data"
same_players || fail "the roster was not saved whole on SIGTERM"
echo "  special files in place of a picture, the music and two sounds: named, and SIGTERM ends the game"

# ---- Two games in one folder ------------------------------------------------
rm -rf "$workdir/Data" "$workdir"/Orvane.ply* "$workdir/Debug.txt"
ln -s "$data" "$workdir/Data"
{ cat "$roster"; echo "a damaged tail"; } >"$workdir/Orvane.ply"
cp "$workdir/Orvane.ply" "$workdir/damaged.txt"

start_game stderr.txt
first_pid=$!
other_pids+=("$first_pid")
# The lock is taken before the roster is read, and the read logs the damage.
wait_for_line 300 'will be copied to "Orvane.ply.bak"' "$workdir/Debug.txt" || fail "the first game never read its roster"

start_game stderr_second.txt
game_pid=$!
wait_for_line 300 'another game holds the lock file "Orvane.ply.lock"' "$workdir/stderr_second.txt" ||
    fail "the second game did not say that another game holds the folder"
kill -TERM "$game_pid"
xvfb_wait_for_game_exit 300 "SIGTERM of the second game"
cmp -s "$workdir/damaged.txt" "$workdir/Orvane.ply" || fail "the second game wrote the roster"
[ ! -e "$workdir/Orvane.ply.bak" ] || fail "the second game wrote a backup"
grep -q "another game" "$workdir/stderr.txt" && fail "the first game was told of another game"
echo "  the second game in the folder said so and wrote nothing"

# A crash: the holder is killed outright, with a save's temporary file left.
kill -KILL "$first_pid"
wait "$first_pid" 2>/dev/null || true
other_pids=()
echo "half a save" >"$workdir/Orvane.ply.tmp.$first_pid"

start_game stderr.txt
game_pid=$!
wait_for_line 300 'will be copied to "Orvane.ply.bak"' "$workdir/Debug.txt" || fail "the next game never read its roster"
wait_for_line 300 "removed \"Orvane.ply.tmp.$first_pid\"" "$workdir/Debug.txt" ||
    fail "the next game did not remove the killed game's temporary file"
kill -TERM "$game_pid"
xvfb_wait_for_game_exit 300 "SIGTERM of the game after the crash"
grep -q "another game" "$workdir/stderr.txt" && fail "the killed game's lock was still held"
[ ! -e "$workdir/Orvane.ply.tmp.$first_pid" ] || fail "the killed game's temporary file is still there"
cmp -s "$workdir/damaged.txt" "$workdir/Orvane.ply.bak" || fail "the damaged roster was not kept as Orvane.ply.bak"
grep -qF 'is kept as "Orvane.ply.bak"' "$workdir/stderr.txt" || fail "stderr does not name the backup"
same_players || fail "the game after the crash did not save the roster"
echo "shared-folder check passed: special files refused, a second game kept from writing, no stale lock after a kill"
