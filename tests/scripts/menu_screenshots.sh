#!/usr/bin/env bash
# Plays the start of the game in a real window under Xvfb, in a temporary
# working directory without a roster file: the player choice of a first
# start, the main page after a name has been typed and confirmed, and the
# Puzzle page, all driven by synthetic mouse events. Each screenshot is
# checked against the generated pictures that must show in it (every opaque
# pixel of a picture at its place on the screen), and kept under the build
# folder. Ends with the Quit button, which must leave with exit code 0 and
# leave the new player in the roster file.
set -euo pipefail

game="$(realpath "${1:?usage: menu_screenshots.sh path/to/orvane [screenshot folder]}")"
build="$(dirname "$game")"
data="$build/Data"
shots="$(mkdir -p "${2:-$build/menu_screenshots}" && realpath "${2:-$build/menu_screenshots}")"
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
# The screen is the game's own size, so the full-screen window maps its
# pixels one to one and the root window is the game's picture.
xvfb_session_start 1024x768

ln -s "$data" "$workdir/Data"
(cd "$workdir" && exec env DISPLAY="$display" SDL_AUDIODRIVER=dummy "$game" 2>"$workdir/stderr.txt") &
game_pid=$!

xvfb_wait_for_window 100

# Mouse events in game pixels.
click() {
    DISPLAY="$display" xdotool mousemove "$1" "$2"
    sleep 0.05
    DISPLAY="$display" xdotool click 1
    sleep 0.1
}
park_mouse() {
    DISPLAY="$display" xdotool mousemove 10 10
}

# How much of a picture the last screenshot shows at (x, y): the percentage
# of the picture's opaque pixels (pure black is transparent in the game) that
# the screen shows within a small tolerance per channel.
match_percent() {
    local image=$1 x=$2 y=$3 size
    size="$(identify -format '%wx%h' "$image")"
    paste -d' ' \
        <(convert "$image" -depth 8 -alpha on txt:- | tail -n +2 | awk '{print $3}') \
        <(convert "$shots/current.png" -crop "${size}+${x}+${y}" +repage -depth 8 -alpha off txt:- |
            tail -n +2 | awk '{print $3}') |
        awk '
            function hex(s, i,   d) { d = "0123456789ABCDEF"; return (index(d, substr(s, i, 1)) - 1) * 16 + index(d, substr(s, i + 1, 1)) - 1 }
            function near(a, b) { return a - b <= 12 && b - a <= 12 }
            {
                p = toupper($1); s = toupper($2)
                if (length(p) < 9 || hex(p, 8) != 255) next
                if (substr(p, 2, 6) == "000000") next
                counted++
                if (near(hex(p, 2), hex(s, 2)) && near(hex(p, 4), hex(s, 4)) && near(hex(p, 6), hex(s, 6))) same++
            }
            END { if (counted < 20) print 0; else print int(100 * same / counted) }'
}

# "picture x y" shows; "!picture x y" does not.
checks_pass() {
    local check image x y percent shown=1 all=0
    report=""
    for check in "$@"; do
        read -r image x y <<<"$check"
        shown=1
        if [ "${image:0:1}" = "!" ]; then
            shown=0
            image="${image:1}"
        fi
        percent="$(match_percent "$data/Images/$image" "$x" "$y")"
        report+="  $image at $x,$y: $percent%"$'\n'
        if { [ "$shown" -eq 1 ] && [ "$percent" -lt 95 ]; } || { [ "$shown" -eq 0 ] && [ "$percent" -gt 50 ]; }; then
            all=1
        fi
    done
    return "$all"
}

# Takes screenshots until one passes the checks (running the optional
# action between tries), then keeps it as <name>.png.
expect_picture() {
    local name=$1 timeout=$2 action=$3
    shift 3
    local deadline=$((SECONDS + timeout))
    while true; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before showing $name"
        DISPLAY="$display" import -window root "$shots/current.png"
        if checks_pass "$@"; then
            mv "$shots/current.png" "$shots/$name.png"
            echo "-- $name.png"
            printf '%s' "$report"
            return 0
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            mv "$shots/current.png" "$shots/$name.failed.png"
            fail "$name never showed as expected; last screenshot $name.failed.png:"$'\n'"$report"
        fi
        $action
        sleep 0.4
    done
}
nothing() { :; }
skip_logos() { click 10 10; }

# A first start: name entry, showing the empty entry "new", no OK button.
park_mouse
expect_picture choose_player 30 nothing \
    "ChoosePlayer.png 179 82" "EditBox.png 345 147" \
    "NameLettera.png 243 265" "NameLetterz.png 344 533" \
    "NameLetterSpace.png 453 536" "NameLetterDelete.png 638 528" \
    "NameLettern.png 445 172" "NameLetterw.png 521 172" \
    "!ButtonOK.png 467 617"

# Type "ann" on the keyboard and confirm.
key_a=(262 295)
key_n=(362 429)  # n: column 1, row 2
click "${key_a[@]}"
click "${key_n[@]}"
click "${key_n[@]}"
sleep 0.6
click 500 640
park_mouse

# The logos are skipped by clicks; then the main page builds itself and shows
# the new player's name ("ANN" is 101 pixels wide, centred on x 512).
expect_picture main_page 60 skip_logos \
    "Welcome.png 424 626" "LetterA.png 462 664" "LetterN.png 495 664" \
    "ClickHere.png 379 721" "ButtonOptions.png 20 700" "ButtonQuit.png 795 700" \
    "GameLogo_Stacks.png 407 266"

# The Puzzle page at level 0: the level bar's first step, no Score button.
click 800 300
park_mouse
comment_width="$(identify -format '%w' "$data/Images/CommentsPuzzleIR.png")"
expect_picture game_page 30 nothing \
    "ButtonPlay.png 784 700" "ButtonMenu.png 62 700" \
    "LevelInfraRed.png 274 510" "GameLogo_Puzzle3D.png 36 188" \
    "CommentsPuzzleIR.png $((512 - comment_width / 2)) 615" \
    "!ButtonScore.png 394 700"

# Back to the main page once the Puzzle page has settled, then Quit.
sleep 2
click 100 720
park_mouse
expect_picture main_page_again 30 nothing "ButtonOptions.png 20 700" "ButtonQuit.png 795 700"
rm -f "$shots/main_page_again.png"
click 850 720
xvfb_wait_for_game_exit 50 Quit
[ "$status" -eq 0 ] || fail "exit code $status after Quit"
[ -f "$workdir/Orvane.ply" ] || fail "no roster file after Quit"
head -n 1 "$workdir/Orvane.ply" | grep -qx "ann" || fail "the roster file does not start with the player ann"
rm -f "$shots/current.png"

echo "menu screenshots passed: player choice, main page and Puzzle page as expected, in $shots"
