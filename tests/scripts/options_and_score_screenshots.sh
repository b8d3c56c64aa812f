#!/usr/bin/env bash
# Plays the options panel and the score screen in a real window under Xvfb,
# each run in a temporary working directory holding a prepared roster: the
# player "ann", who has won the first six Puzzle levels (scores 1000, 1200,
# 800, 1100, 900, 1000). The first run opens the options panel from the main
# menu, drags the music cursor and closes the panel with OK; the second opens
# the Puzzle page's score screen. Every step is driven by synthetic mouse
# events, each screenshot is checked against the generated pictures that must
# (or must not) show in it, and the screenshots are kept under the build
# folder.
set -euo pipefail

game="$(realpath "${1:?usage: options_and_score_screenshots.sh path/to/orvane [screenshot folder]}")"
build="$(dirname "$game")"
data="$build/Data"
roster="$(realpath "$(dirname "${BASH_SOURCE[0]}")/rosters/six_puzzle_levels.ply")"
shots="$(mkdir -p "${2:-$build/options_and_score_screenshots}" &&
    realpath "${2:-$build/options_and_score_screenshots}")"
rm -f "$shots"/*.png

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screenshot_checks.sh"
fail() { window_run_fail "options and score screenshots" "$@"; }
window_run_require
screenshot_geometry 1024x768

# The game on a screen of its own size (its pixels map one to one), started
# in a fresh folder with the prepared roster, up to the main page.
start_game() {
    xvfb_session_start 1024x768
    cp "$roster" "$workdir/Orvane.ply"
    window_run_start_game
    park_mouse
    # The logos are skipped by clicks; then the main page builds itself.
    expect_picture "$1" 60 skip_logos \
        "ButtonOptions.png 20 700" "ButtonQuit.png 795 700" "GameLogo_Stacks.png 407 266"
}

# The menu hears no mouse move while an overlay is open, so a button last
# under the pointer keeps its highlight until the pointer moves again.
nudge_mouse() {
    DISPLAY="$display" xdotool mousemove "$(to_screen_x 30)" "$(to_screen_y 30)"
    park_mouse
}

# Ends the game with SIGTERM, which must leave with exit code 0.
stop_game() {
    kill -TERM "$game_pid"
    xvfb_wait_for_game_exit 300 SIGTERM
    [ "$status" -eq 0 ] || fail "exit code $status after SIGTERM"
    xvfb_session_cleanup
    trap - EXIT
}

# ---- The options panel over the main menu -----------------------------------
start_game main_page

# The panel alone, centred on the screen: the two labels, the OK button and
# the cursors, the effects one at its default -500 (offset 175) and the music
# one at the top (0); none of the pop-up menu's items.
click 150 720
park_mouse
expect_picture options_panel 30 nothing \
    "SoundFXVolume.png 372 194" "MusicVolume.png 538 194" "ButtonOK.png 466 526" \
    "VolumeCursor.png 410 348" "VolumeCursor.png 563 248" \
    "!PopUp_Help.png 478 217" "!PopUp_ExitToDesktop.png 396 518"

# Drag the music cursor 125 pixels down the rail (offset 200, -625).
DISPLAY="$display" xdotool mousemove "$(to_screen_x 590)" "$(to_screen_y 265)"
sleep 0.1
DISPLAY="$display" xdotool mousedown 1
for y in 290 320 350 391; do
    DISPLAY="$display" xdotool mousemove "$(to_screen_x 590)" "$(to_screen_y "$y")"
    sleep 0.05
done
DISPLAY="$display" xdotool mouseup 1
park_mouse
expect_picture options_music_dragged 10 nothing \
    "VolumeCursor.png 563 373" "!VolumeCursor.png 563 248" "VolumeCursor.png 410 348"

# OK closes the panel; the main menu shows again without it.
click 512 549
park_mouse
expect_picture menu_after_options 30 nudge_mouse \
    "ButtonOptions.png 20 700" "ButtonQuit.png 795 700" \
    "!ButtonOK.png 466 526" "!MusicVolume.png 538 194" "!VolumeCursor.png 563 373"
stop_game

# ---- The score screen of the Puzzle page ------------------------------------
start_game main_page_second_run

# The Puzzle page offers its Score button: six levels are won.
press 800 300
expect_picture puzzle_page 30 "press_again_while_shown ButtonQuit.png 795 700 800 300" "ButtonScore.png 394 700" "ButtonPlay.png 784 700"

# The curve's third and fourth points (x 221 and 240 on the chart; the first
# two lie under the "Your score" label, the fifth under the pulsing big
# point), the level line "Red, step 2", the verdict "slightly below" (6000
# against 6119), OK and Reset, the Puzzle title.
click 500 718
park_mouse
expect_picture score_screen 40 nothing \
    "Dot.png 209 417" "Dot.png 228 407" \
    "YourLastLevelWas.png 329 527" "SmallLevelRed.png 538 524" "Step.png 624 528" \
    "SlightlyBelow.png $((512 - $(identify -format '%w' "$data/Images/SlightlyBelow.png") / 2)) 562" \
    "ButtonOK.png 467 651" "ResetGame.png 769 627" "GameTitlePuzzle.png 204 85"

# OK closes it over the Puzzle page.
click 500 670
park_mouse
expect_picture puzzle_page_after_score 30 nudge_mouse \
    "ButtonScore.png 394 700" "!SmallLevelRed.png 538 524" "!Dot.png 209 417"
stop_game
rm -f "$shots/current.png"

echo "options and score screenshots passed: options panel, music drag, menu after OK, score screen, in $shots"
