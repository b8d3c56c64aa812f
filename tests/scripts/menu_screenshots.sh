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

# Where SDL puts the letterboxed picture: scaled by the smaller of the two
# ratios, rounded down, centred.
screen_width=${screen%x*}
screen_height=${screen#*x}
if [ $((screen_width * 768)) -le $((screen_height * 1024)) ]; then
    picture_width=$screen_width
    picture_height=$((768 * screen_width / 1024))
else
    picture_height=$screen_height
    picture_width=$((1024 * screen_height / 768))
fi
picture_x=$(((screen_width - picture_width) / 2))
picture_y=$(((screen_height - picture_height) / 2))
native=0
[ "$picture_width" -eq 1024 ] && native=1
# A picture shows when this share of its pixels matches (scaling to the
# screen and back softens every edge), and is absent below the other.
shown_percent=95
absent_percent=50
tolerance=12
if [ "$native" -eq 0 ]; then
    shown_percent=60
    absent_percent=25
    tolerance=40
fi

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
xvfb_session_start "$screen"

ln -s "$data" "$workdir/Data"
(cd "$workdir" && exec env DISPLAY="$display" SDL_AUDIODRIVER=dummy "$game" 2>"$workdir/stderr.txt") &
game_pid=$!

# A loaded machine may take a while to start the game.
xvfb_wait_for_window 300

# Mouse events in game pixels, aimed at the middle of that pixel on screen.
to_screen_x() { echo $((picture_x + (2 * $1 + 1) * picture_width / 2048)); }
to_screen_y() { echo $((picture_y + (2 * $1 + 1) * picture_height / 1536)); }
click() {
    DISPLAY="$display" xdotool mousemove "$(to_screen_x "$1")" "$(to_screen_y "$2")"
    sleep 0.05
    DISPLAY="$display" xdotool click 1
    sleep 0.1
}
park_mouse() {
    DISPLAY="$display" xdotool mousemove "$(to_screen_x 10)" "$(to_screen_y 10)"
}

# Takes a screenshot as current.png in game pixels; false when the screen
# outside the picture is not all black (the picture is cropped or shifted).
screenshot() {
    DISPLAY="$display" import -window root "$shots/screen.png"
    bars_black=1
    if [ "$native" -eq 0 ]; then
        local bar maxima
        # The two bars: left and right of the picture, or above and below.
        for bar in "${picture_x}x${screen_height}+0+0" "${picture_x}x${screen_height}+$((picture_x + picture_width))+0" \
            "${screen_width}x${picture_y}+0+0" "${screen_width}x${picture_y}+0+$((picture_y + picture_height))"; do
            case "$bar" in 0x* | *x0+*) continue ;; esac
            maxima="$(convert "$shots/screen.png" -crop "$bar" +repage -format '%[fx:maxima]' info:)"
            [ "$maxima" = "0" ] || bars_black=0
        done
        convert "$shots/screen.png" -crop "${picture_width}x${picture_height}+${picture_x}+${picture_y}" +repage \
            -resize '1024x768!' "$shots/current.png"
        rm -f "$shots/screen.png"
    else
        mv "$shots/screen.png" "$shots/current.png"
    fi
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
        awk -v tolerance="$tolerance" '
            function hex(s, i,   d) { d = "0123456789ABCDEF"; return (index(d, substr(s, i, 1)) - 1) * 16 + index(d, substr(s, i + 1, 1)) - 1 }
            function near(a, b) { return a - b <= tolerance && b - a <= tolerance }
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
        if { [ "$shown" -eq 1 ] && [ "$percent" -lt "$shown_percent" ]; } || { [ "$shown" -eq 0 ] && [ "$percent" -gt "$absent_percent" ]; }; then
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
        screenshot
        if checks_pass "$@" && [ "$bars_black" -eq 1 ]; then
            mv "$shots/current.png" "$shots/$name.png"
            echo "-- $name.png"
            printf '%s' "$report"
            return 0
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            mv "$shots/current.png" "$shots/$name.failed.png"
            [ "$bars_black" -eq 1 ] || report+="  the screen outside the ${picture_width}x${picture_height} picture at $picture_x,$picture_y is not black"$'\n'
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

echo "menu screenshots passed on $screen: player choice, main page and Puzzle page as expected, in $shots"
