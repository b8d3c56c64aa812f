#!/usr/bin/env bash
# Plays the start of the game in a real window under Xvfb, in a temporary
# working directory without a roster file: the player choice of a first
# start, the main page after a name has been typed and confirmed, and the
# Puzzle page, all driven by synthetic mouse events. Each screenshot is
# checked against the generated pictures that must show in it (every opaque
# pixel of a picture at its place on the screen), and kept under the build
# folder. Ends with the Quit button, which must leave with exit code 0 and
# leave the new player in the roster file.
#
# With no screen size given it plays on three screens, without a window
# manager: 1024x768, 1280x1024 and 1920x1080. On the larger ones the game's
# 1024 by 768 picture must fill the screen's height or width, centred, with
# black bars and nothing cut off; screenshots are scaled back to game pixels
# for the checks, and clicks are aimed at the scaled picture.
set -euo pipefail

usage="usage: menu_screenshots.sh path/to/orvane [screenshot folder [screen size]]"
game="$(realpath "${1:?$usage}")"
build="$(dirname "$game")"
data="$build/Data"
shots="$(mkdir -p "${2:-$build/menu_screenshots}" && realpath "${2:-$build/menu_screenshots}")"
screen="${3:-}"
if [ -z "$screen" ]; then
    for size in 1024x768 1280x1024 1920x1080; do
        echo "== menu screenshots on a $size screen"
        "${BASH_SOURCE[0]}" "$game" "$shots/$size" "$size" || exit 1
    done
    exit 0
fi
rm -f "$shots"/*.png

fail() {
    echo "menu screenshots FAILED: $*" >&2
    if [ -n "${workdir:-}" ] && [ -f "$workdir/stderr.txt" ]; then
        echo "--- the game's stderr:" >&2
        tail -n 20 "$workdir/stderr.txt" >&2
    fi
    echo "screenshots so far are in $shots" >&2
    exit 1
}

[ -d "$data/Images" ] || fail "no generated art in $data"
for tool in Xvfb xdpyinfo xdotool import convert identify; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screenshot_checks.sh"
screenshot_geometry "$screen"
xvfb_session_start "$screen"

# The window pixel tests, which run on SDL's software renderer under ctest,
# once more on this screen's GL renderer: page neighbours never bleed in,
# unfiltered sprites show the filtered pixels, tints and alpha hold.
pixel_tests="$build/tests/test_platform"
[ -x "$pixel_tests" ] || fail "$pixel_tests is not built"
env -u SDL_VIDEODRIVER DISPLAY="$display" SDL_AUDIODRIVER=dummy "$pixel_tests" --gtest_filter='WindowPixels.*' \
    >"$workdir/pixel_tests.txt" 2>&1 || { cat "$workdir/pixel_tests.txt" >&2; fail "the window pixel tests failed"; }
echo "-- window pixel tests passed"

window_run_start_game


# A first start: name entry, showing the empty entry "new", no OK button.
# The short letters a and z stand 10 px below their rows' tops, on the
# baseline of the tall ones.
park_mouse
expect_picture choose_player 30 nothing \
    "ChoosePlayer.png 179 82" "EditBox.png 345 147" \
    "NameLettera.png 243 275" "NameLetterz.png 344 543" "NameLetterb.png 343 265" \
    "NameLetterSpace.png 453 536" "NameLetterDelete.png 638 528" \
    "NameLettern.png 445 172" "NameLetterw.png 521 172" \
    "!ButtonOK.png 467 617"

# Type "ann" on the keyboard and confirm.
type_first_player

# The logos are skipped by clicks; then the main page builds itself and shows
# the new player's name ("ANN" is 101 pixels wide, centred on x 512).
expect_picture main_page 60 press_ok_or_skip_logos \
    "Welcome.png 424 626" "LetterA.png 462 664" "LetterN.png 495 664" \
    "ClickHere.png 379 721" "ButtonOptions.png 20 700" "ButtonQuit.png 795 700" \
    "GameLogo_Stacks.png 407 266"

# The Puzzle page at level 0: the level bar's first step, no Score button.
press 800 300
expect_picture game_page 30 "press_again_while_shown ButtonQuit.png 795 700 800 300" \
    "ButtonPlay.png 784 700" "ButtonMenu.png 62 700" \
    "LevelInfraRed.png 274 510" "GameLogo_Puzzle3D.png 36 188" \
    "$(game_page_comment Puzzle)" \
    "!ButtonScore.png 394 700"

# Back to the main page once the Puzzle page has settled (its comment shown),
# then Quit.
press 100 720
expect_picture main_page_again 30 "press_again_while_shown LevelInfraRed.png 274 510 100 720" \
    "ButtonOptions.png 20 700" "ButtonQuit.png 795 700"
rm -f "$shots/main_page_again.png"
press_to_end ButtonQuit.png 795 700 850 720
xvfb_wait_for_game_exit 300 Quit
[ "$status" -eq 0 ] || fail "exit code $status after Quit"
[ -f "$workdir/Orvane.ply" ] || fail "no roster file after Quit"
head -n 1 "$workdir/Orvane.ply" | grep -qx "ann" || fail "the roster file does not start with the player ann"
rm -f "$shots/current.png"

echo "menu screenshots passed on $screen: player choice, main page and Puzzle page as expected, in $shots"
