# Sourced (not run) by the scripts that play the real game under Xvfb and
# check its screenshots: where the game's picture lies on the screen, mouse
# events in game pixels, screenshots scaled back to game pixels, and checks
# that the generated pictures show where they should. The sourcing script
# calls screenshot_geometry with the screen size, sets display, data (the
# generated Data folder), shots (the screenshot folder) and game_pid, and
# defines fail (message), usually as window_run_fail with its own name.

# The pictures compared are small, and the runs go side by side: one thread
# each for ImageMagick, which would otherwise start one a core per command.
export MAGICK_THREAD_LIMIT="${MAGICK_THREAD_LIMIT:-1}"

# Where SDL puts the letterboxed picture on a screen of the given size
# ("1280x1024"): scaled by the smaller of the two ratios, rounded down,
# centred; and how strictly a scaled screenshot is compared.
screenshot_geometry() {
    local screen=$1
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
}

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

# A picture named in a check: a file of the generated Images folder, or an
# absolute path (a crop that the script made itself).
picture_path() {
    case "$1" in
        /*) echo "$1" ;;
        *) echo "$data/Images/$1" ;;
    esac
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
        percent="$(match_percent "$(picture_path "$image")" "$x" "$y")"
        report+="  ${image##*/} at $x,$y: $percent%"$'\n'
        if { [ "$shown" -eq 1 ] && [ "$percent" -lt "$shown_percent" ]; } || { [ "$shown" -eq 0 ] && [ "$percent" -gt "$absent_percent" ]; }; then
            all=1
        fi
    done
    return "$all"
}

# Takes screenshots until one passes the checks (running the optional
# action between tries), then keeps it as <name>.png; gives up after timeout
# seconds times the wait factor (of xvfb_session.sh).
expect_picture() {
    local name=$1 timeout=$2 action=$3
    shift 3
    local deadline=$((SECONDS + timeout * wait_factor))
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

# A click on a button, remembered for press_again_while_shown.
press() {
    click "$1" "$2"
    park_mouse
    pressed_at=$SECONDS
}
# An action for expect_picture after press: the same click once more while
# the last screenshot still shows the picture at (px, py), at most every 3
# seconds. A page that is still coming in does not hear a click, and one it
# hears makes that picture go within a few ticks. The picture must show
# nearly whole, on any screen size (a shown picture matches 99 to 100% there):
# a click again on the next page could press another of its buttons.
press_again_while_shown() {
    local image=$1 px=$2 py=$3 x=$4 y=$5
    [ $((SECONDS - pressed_at)) -ge 3 ] || return 0
    [ "$(match_percent "$(picture_path "$image")" "$px" "$py")" -ge 90 ] || return 0
    press "$x" "$y"
}

# Presses (x, y), a button that ends the game, and again while the game
# runs on and still shows its picture at (px, py): a page that is still
# coming in does not hear it. The caller then waits for the game's end.
press_to_end() {
    local image=$1 px=$2 py=$3 x=$4 y=$5 deadline=$((SECONDS + 30 * wait_factor))
    press "$x" "$y"
    while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$game_pid" 2>/dev/null; do
        sleep 0.5
        screenshot
        press_again_while_shown "$image" "$px" "$py" "$x" "$y"
    done
}

# The Comments picture of a game page at level 0 ("Puzzle", "Monsters",
# "Stacks") as a check, centred under the level bar. It is the last of the
# page to come in: once it shows, the page hears its buttons.
game_page_comment() {
    local width
    width="$(identify -format '%w' "$data/Images/Comments${1}IR.png")"
    echo "Comments${1}IR.png $((512 - width / 2)) 615"
}

# A first start: the player "ann" typed on the name panel's keyboard (a at
# column 0, row 0; n at column 1, row 2), then OK once the panel offers it.
# OK fades in and hears a press only once whole; the wait for the main page
# that follows uses press_ok_or_skip_logos.
type_first_player() {
    click 262 295
    click 362 429
    click 362 429
    park_mouse
    expect_picture ok_offered 30 nothing "ButtonOK.png 467 617"
    rm -f "$shots/ok_offered.png"
    press 500 640
}
# The action while waiting for the main page after the name: OK once more
# while the panel still shows it, otherwise a click, which skips the logos.
press_ok_or_skip_logos() {
    if [ "$(match_percent "$(picture_path ButtonOK.png)" 467 617)" -ge 90 ]; then
        press_again_while_shown ButtonOK.png 467 617 500 640
    else
        skip_logos
    fi
}

# What the window runs share around their checks. A run defines fail as
# window_run_fail with its own name ("Puzzle window run").
window_run_fail() {
    local name=$1
    shift
    echo "$name FAILED: $*" >&2
    if [ -n "${workdir:-}" ] && [ -f "$workdir/stderr.txt" ]; then
        echo "--- the game's stderr:" >&2
        tail -n 20 "$workdir/stderr.txt" >&2
    fi
    echo "screenshots so far are in $shots" >&2
    exit 1
}
# The generated art and the tools every run needs, and any the run names.
window_run_require() {
    local tool
    [ -d "$data/Images" ] || fail "no generated art in $data"
    for tool in Xvfb xdpyinfo xdotool import convert identify "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
}
# The game started in the session's folder with the generated Data linked
# there, up to its window (a loaded machine may take a while; a start that
# shows none is made once more). The game's sound goes to SDL's dummy
# driver, or where window_run_audio says (the variables of another driver,
# such as the disk driver's recording).
window_run_start_game() {
    ln -s "$data" "$workdir/Data"
    local audio=(${window_run_audio:-SDL_AUDIODRIVER=dummy})
    xvfb_start_game "${audio[@]}"
}
