#!/usr/bin/env bash
# Plays the first Stacks level in a real window under Xvfb, driven by
# synthetic mouse and key events from a first start: a new player, the main
# page, the Stacks page and its Play button, the help screen closed by a
# click, the first tile's tutorial cards closed by Space, then Escape, which
# opens the pop-up menu over the paused game. The screenshot of the first
# card shows the well in its frame with the falling tile waiting over the
# middle column. The screenshots are kept under the build folder. (How the
# keys move the tile is checked headlessly, tick by tick: a loaded machine
# makes the window's timing too loose for it.)
set -euo pipefail

game="$(realpath "${1:?usage: stacks_window_run.sh path/to/orvane [screenshot folder]}")"
build="$(dirname "$game")"
data="$build/Data"
shots="$(mkdir -p "${2:-$build/stacks_screenshots}" && realpath "${2:-$build/stacks_screenshots}")"
rm -f "$shots"/*.png

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/screenshot_checks.sh"
fail() { window_run_fail "Stacks window run" "$@"; }
window_run_require compare
# The game's own size: its pixels map one to one onto the screen.
screenshot_geometry 1024x768
xvfb_session_start 1024x768

window_run_start_game

key() { DISPLAY="$display" xdotool key --window "$window" "$1"; }
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended ($1)"; }

# The well: 7 columns of 64 pixels from x 284, rows from y 120; the inner
# columns are 1 to 5, the floor's top at y 696.
column_x() { echo $((284 + 64 * $1)); }
crop() { convert "$1" -crop "$2" +repage "$3"; }

# Where the falling tile is: its picture, cut from the screenshot in which it
# waits at the drop point (476, 22) under the first card, is looked for in
# each inner column's strip of the well, turned by any number of quarter
# turns. Prints "column top turn" of the closest match (turn in degrees), or
# "0 0 0" when no column shows it.
tile_place() {
    local shot=$1 c r out best="0 0 0" best_error=0.18
    for c in 1 2 3 4 5; do
        crop "$shot" "64x700+$(column_x "$c")+0" "$workdir/strip.png"
        for r in 0 90 180 270; do
            # The top of the tile only: the pop-up may cover its bottom.
            convert "$workdir/tile.png" -rotate "$r" -crop 64x40+0+0 +repage "$workdir/turned.png"
            out="$(compare -metric RMSE -subimage-search "$workdir/strip.png" "$workdir/turned.png" null: 2>&1 || true)"
            # The closest match wins: a turned tile can come near the well's
            # own squares elsewhere.
            if [[ "$out" =~ \(([0-9.e-]+)\)\ @\ 0,([0-9]+) ]] &&
                awk -v e="${BASH_REMATCH[1]}" -v b="$best_error" 'BEGIN { exit !(e < b) }'; then
                best_error="${BASH_REMATCH[1]}"
                best="$c ${BASH_REMATCH[2]} $r"
            fi
        done
    done
    echo "$best"
}

# A first start: a player named "ann", then the main page.
park_mouse
expect_picture choose_player 30 nothing "ChoosePlayer.png 179 82"
type_first_player
expect_picture main_page 60 press_ok_or_skip_logos "ButtonQuit.png 795 700"

# The Stacks page, then Play once the page has come in.
press 530 400
expect_picture stacks_page 30 "press_again_while_shown ButtonQuit.png 795 700 530 400" "ButtonPlay.png 784 700" "$(game_page_comment Stacks)"
press 860 720

# Level 0 opens its help screen; a click closes it. Its text and the well's
# frame are drawn over moving decorations, so a lower share of them matches.
shown_percent=60
expect_picture stacks_help 30 "press_again_while_shown ButtonPlay.png 784 700 860 720" "HelpStacksQ1Text.png 144 25"
press 512 384
expect_picture stacks_well 30 "press_again_while_shown HelpStacksQ1Text.png 144 25 512 384" \
    "CadreJeuW5.png 308 107" "!HelpStacksQ1Text.png 144 25"

# A card shows at the cream point of one of the two places the first level's
# cards take: over the falling tile (550, 22) and beside the landed tile.
cream_at() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 |
        awk -F'[(),]' '{ exit !($3 > 220 && $4 > 200 && $5 > 160 && $5 < 215) }'
}
card_shows() { cream_at "$1" 700 110 || cream_at "$1" 720 700; }

# The first tile's cards wait for Space, each once it has been read for a
# while; a card takes every key, Escape included. Once no card shows, one
# Escape asks for the pop-up menu, and is sent again only when no pop-up has
# come for a while: the pop-up slides in over several ticks, and an Escape
# over the pop-up would close it again. Space with no card turns the tile,
# which the checks below allow for.
window="$(DISPLAY="$display" xdotool search --name '^Orvane$' | head -n 1)"
deadline=$((SECONDS + 90 * wait_factor))
cards=0
escaped_at=-100
while [ "$SECONDS" -lt "$deadline" ]; do
    alive "while closing the cards"
    screenshot
    if [ "$(match_percent "$data/Images/PopUp_ResumeGame.png" 412 279)" -ge 90 ]; then
        break
    fi
    if card_shows "$shots/current.png"; then
        [ "$cards" -eq 0 ] && cp "$shots/current.png" "$shots/first_card.png"
        cards=$((cards + 1))
        sleep 2
        key space
        # An Escape sent before went to the card.
        escaped_at=-100
        sleep 1
    elif [ "$cards" -gt 0 ] && [ $((SECONDS - escaped_at)) -ge 6 ]; then
        key Escape
        escaped_at=$SECONDS
    fi
    sleep 0.3
done
[ "$cards" -gt 0 ] || fail "no tutorial card came with the first tile"
echo "-- $cards card(s) closed with Space, then Escape"
crop "$shots/first_card.png" "64x64+476+22" "$workdir/tile.png"

[ "$(match_percent "$data/Images/PopUp_ResumeGame.png" 412 279)" -ge 90 ] ||
    fail "Escape did not open the pop-up menu"
cp "$shots/current.png" "$shots/pop_up.png"
echo "-- pop_up.png: Escape opened the pop-up menu over the paused game"

cp "$shots/first_card.png" "$shots/current.png"
[ "$(match_percent "$data/Images/CadreJeuW5.png" 308 107)" -ge 60 ] ||
    fail "the well's frame does not show around the falling tile"
read -r column top turn < <(tile_place "$shots/first_card.png")
[ "$column" -eq 3 ] && [ "$top" -lt 120 ] || fail "the falling tile is not waiting over the middle column (column $column, y $top)"
echo "-- first_card.png: the falling tile waits over column 3 of the well"
rm -f "$shots/current.png"
kill -TERM "$game_pid" 2>/dev/null || true
echo "Stacks window run passed: main page, Stacks page, help, the well with its falling tile, the pop-up menu, in $shots"
