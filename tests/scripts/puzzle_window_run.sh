#!/usr/bin/env bash
# Plays into the first Puzzle level in a real window under Xvfb, in a
# temporary working directory without a roster file: a new player from the
# player choice, the main page, the Puzzle page and its Play button, the
# level's help screen and first card closed by clicks, then a screenshot of
# the level checked (the frame, the Menu button, tiles on the board), a
# click on a tile, Escape for the pop-up menu (screenshot checked) and its
# Resume item, which closes it. Ends with SIGTERM, which must leave with exit
# code 0. The screenshots are kept under the build folder. The sound of the
# whole run is recorded by SDL's disk audio driver: the game's music under its
# effects never reaches full scale.
set -euo pipefail

game="$(realpath "${1:?usage: puzzle_window_run.sh path/to/orvane [screenshot folder]}")"
build="$(dirname "$game")"
data="$build/Data"
shots="$(mkdir -p "${2:-$build/puzzle_screenshots}" && realpath "${2:-$build/puzzle_screenshots}")"
rm -f "$shots"/*.png

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screenshot_checks.sh"
fail() { window_run_fail "Puzzle window run" "$@"; }
window_run_require
# The game's own size: its pixels map one to one onto the screen.
screenshot_geometry 1024x768
xvfb_session_start 1024x768

recording="$workdir/sound.raw"
window_run_audio="SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$recording"
window_run_start_game

# A first start: the player "ann", typed on the panel's keyboard.
park_mouse
expect_picture choose_player 30 nothing "ChoosePlayer.png 179 82"
type_first_player
expect_picture main_page 60 press_ok_or_skip_logos "ButtonOptions.png 20 700" "ButtonQuit.png 795 700"

# The Puzzle page, then Play once the page has come in.
press 800 300
expect_picture game_page 30 "press_again_while_shown ButtonQuit.png 795 700 800 300" "ButtonPlay.png 784 700" "$(game_page_comment Puzzle)"
press 860 720

# Level 0 opens on its help screen; a click closes it. The first card comes
# once the waiting tile has arrived, and takes a click only after 80 ticks,
# which a loaded machine stretches: it is clicked until it has gone.
expect_picture help_screen 30 "press_again_while_shown ButtonPlay.png 784 700 860 720" "GameTitlePuzzle.png 371 346"
press 512 384
expect_picture first_card 30 "press_again_while_shown GameTitlePuzzle.png 371 346 512 384" \
    "TutoPopUpPuzzleFirst.png 520 304"
close_card() {
    click 10 10
    park_mouse
    sleep 0.6
}
close_card
expect_picture card_closed 60 close_card "!TutoPopUpPuzzleFirst.png 520 304"

# The level: the frame resting around the board, the Menu button, and a
# tile in each corner cell of the board (layout 0: 7 by 6 cells from
# (388, 172), the playable ones inside the ring). A tile shows one of the
# north triangles of the eight colour pictures.
# The board and the panels lie over parts of the frame: its left and right
# sides are checked, between the time bonus and the progress bar.
frame_size="$(identify -format '%w %h' "$data/Images/CadreJeuPuzzle.png")"
read -r frame_w frame_h <<<"$frame_size"
frame_x=$((612 - frame_w / 2))
frame_y=$((364 - frame_h / 2))
convert "$data/Images/CadreJeuPuzzle.png" -crop "48x400+0+120" +repage "$workdir/frame_left.png"
convert "$data/Images/CadreJeuPuzzle.png" -crop "48x400+$((frame_w - 48))+120" +repage "$workdir/frame_right.png"
frame_check=("$workdir/frame_left.png $frame_x $((frame_y + 120))"
    "$workdir/frame_right.png $((frame_x + frame_w - 48)) $((frame_y + 120))")
expect_picture puzzle_level 30 nothing "${frame_check[@]}" "ButtonMenu.png 30 700" "!TutoPopUpPuzzleFirst.png 520 304"
# Only the triangle's top quarter of the tile is compared: after 15 s of play
# without a capture, which a loaded machine can take to get here, the game
# rings a tile's middle as a hint.
for digit in 0 1 2 3 4 5 6 7; do
    convert "$data/Images/CarreNord$digit.png" -crop 64x16+0+0 +repage "$workdir/north_top$digit.png"
done
tile_shown() {
    local x=$1 y=$2 digit percent
    for digit in 0 1 2 3 4 5 6 7; do
        percent="$(match_percent "$workdir/north_top$digit.png" "$x" "$y")"
        [ "$percent" -ge 95 ] && return 0
    done
    return 1
}
cp "$shots/puzzle_level.png" "$shots/current.png"
for cell in "452 236" "708 236" "452 428" "708 428"; do
    read -r x y <<<"$cell"
    tile_shown "$x" "$y" || fail "no tile shows in the cell at $x,$y of puzzle_level.png"
done
echo "  tiles in the four corner cells"

# A click on a tile turns it; Escape opens the pop-up menu over the board.
click 484 268
sleep 0.5
park_mouse
DISPLAY="$display" xdotool key Escape
expect_picture pop_up 30 nothing \
    "PopUp_ResumeGame.png 516 279" "PopUp_Help.png 578 217" "PopUp_RestartLevel.png 511 400"

# Resume closes it and the level is back.
press 612 293
expect_picture resumed 30 "press_again_while_shown PopUp_ResumeGame.png 516 279 612 293" "!PopUp_ResumeGame.png 516 279" "ButtonMenu.png 30 700" "${frame_check[@]}"
rm -f "$shots/current.png"

# A while of play for the recording: clicks turn tiles, some are captured.
for round in 1 2 3; do
    for cell in "516 268" "548 300" "580 332" "612 364" "644 396" "484 300"; do
        read -r x y <<<"$cell"
        click "$x" "$y"
        sleep 0.4
    done
done

kill -TERM "$game_pid"
xvfb_wait_for_game_exit 300 SIGTERM
[ "$status" -eq 0 ] || fail "exit code $status after SIGTERM"

# The recording holds the device's 32-bit float samples, full scale 1.
read -r samples peak full <<<"$(od -A n -t f4 -v "$recording" |
    awk '{ for (i = 1; i <= NF; ++i) { v = $i < 0 ? -$i : $i; if (v > peak) peak = v; if (v >= 1) ++full; ++n } }
         END { printf "%d %.4f %d\n", n, peak, full }')"
[ "$samples" -gt $((44100 * 2 * 5)) ] || fail "the sound recording holds only $samples samples"
awk -v p="$peak" 'BEGIN { exit !(p > 0.05) }' || fail "the sound recording is silent (peak $peak)"
[ "$full" -eq 0 ] || fail "$full samples of the recorded sound reach full scale (peak $peak)"
echo "  sound: $((samples / 88200)) s recorded, peak $peak of full scale"

echo "Puzzle window run passed: the level, a turn, the pop-up menu and back, in $shots"
