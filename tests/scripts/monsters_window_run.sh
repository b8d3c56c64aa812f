#!/usr/bin/env bash
# Plays the start of a Monsters level in a real window under Xvfb, in a
# temporary working directory without a roster file: a first player is
# named, then the main menu's Monsters button and the Monsters page's Play
# button open level 0. Its help is closed, the level is checked on a
# screenshot, the first monster is dragged from its box onto the board by
# synthetic mouse events (screenshot checked), and Escape opens the pop-up
# menu, whose Exit to desktop item must end the game with exit code 0.
# The screenshots are kept under the build folder.
set -euo pipefail

game="$(realpath "${1:?usage: monsters_window_run.sh path/to/orvane [screenshot folder]}")"
build="$(dirname "$game")"
data="$build/Data"
shots="$(mkdir -p "${2:-$build/monsters_screenshots}" && realpath "${2:-$build/monsters_screenshots}")"
rm -f "$shots"/*.png

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screenshot_checks.sh"
fail() { window_run_fail "Monsters window run" "$@"; }
window_run_require
# The game's own size: its pixels map one to one onto the screen.
screenshot_geometry 1024x768
xvfb_session_start 1024x768

window_run_start_game

# A click anywhere closes the help; tutorial cards take one once shown long enough.
click_aside() { click 512 20; park_mouse; }

# A press, a move in small steps and a release, as a hand would drag.
drag() {
    local x0=$1 y0=$2 x1=$3 y1=$4 i
    DISPLAY="$display" xdotool mousemove "$x0" "$y0"
    sleep 0.1
    DISPLAY="$display" xdotool mousedown 1
    for i in 1 2 3 4 5 6 7 8 9 10 11 12; do
        DISPLAY="$display" xdotool mousemove $((x0 + (x1 - x0) * i / 12)) $((y0 + (y1 - y0) * i / 12))
        sleep 0.03
    done
    sleep 0.1
    DISPLAY="$display" xdotool mouseup 1
    sleep 0.2
}

# A first start: type "ann" and confirm (as the menu screenshots do).
park_mouse
expect_picture choose_player 30 nothing "ChoosePlayer.png 179 82" "EditBox.png 345 147"
type_first_player
expect_picture main_page 60 press_ok_or_skip_logos "ButtonOptions.png 20 700" "ButtonQuit.png 795 700" \
    "GameLogo_Monsters.png 76 228"

# The Monsters page, then Play once the page has come in.
press 190 300
expect_picture monsters_page 30 "press_again_while_shown ButtonQuit.png 795 700 190 300" "ButtonPlay.png 784 700" "ButtonMenu.png 62 700" \
    "$(game_page_comment Monsters)"
press 860 720

# Level 0 opens on its help; once it is closed the level comes in. Its
# first monster, type 1 (two cells, one above the other), rests in the
# middle of the box at (886, 598); the board of layout 0 starts at (328, 192).
expect_picture monsters_help 30 "press_again_while_shown ButtonPlay.png 784 700 860 720" \
    "GameTitleMonsters.png 352 337"
click_aside
expect_picture monsters_level 30 click_aside \
    "GameLogo_Monsters3D.png 20 20" "Monster1.png 886 598" "ButtonMenu.png 30 700"

# The monster's card asks for a click first; then the monster is dragged so
# that its top-left lands on cell (2, 2) at (456, 320): the pointer carries
# the monster by its centre.
for attempt in 1 2 3 4 5 6 7 8; do
    drag 918 630 488 384
    park_mouse
    screenshot
    if checks_pass "Monster1.png 456 320"; then break; fi
    sleep 1
    click_aside
done
expect_picture monster_on_board 10 nothing "Monster1.png 456 320" "!Monster1.png 886 598"

# The first tile brings its card, which takes the keys while it is open:
# it is waited for and closed first. Then Escape opens the pop-up menu over
# the paused game (centred on the board's middle, x 552).
expect_picture tile_card 30 nothing "TutoPopUpMonstersTile.png 575 352"
rm -f "$shots/tile_card.png"
expect_picture card_closed 30 click_aside "!TutoPopUpMonstersTile.png 575 352"
rm -f "$shots/card_closed.png"
DISPLAY="$display" xdotool key Escape
expect_picture pop_up 20 nothing "PopUp_ResumeGame.png 456 279" "PopUp_ExitToDesktop.png 436 518"
press_to_end PopUp_ExitToDesktop.png 436 518 552 534
xvfb_wait_for_game_exit 300 "Exit to desktop"
[ "$status" -eq 0 ] || fail "exit code $status after Exit to desktop"
rm -f "$shots/current.png"

echo "Monsters window run passed: the level, a monster dragged onto the board and the pop-up menu, in $shots"
