#!/usr/bin/env bash
# The game played end to end in its real window under Xvfb by the
# orvane_end_to_end program (two starts in one fresh folder; see its source
# for what it plays and checks). The screenshots of every screen are kept in
# the build folder's e2e_screenshots. With a part named ("first": the first
# two starts; "third": the third), only that part runs, and its screenshots
# go to a folder of its own under e2e_screenshots, so that the two parts can
# run at once.
set -euo pipefail

usage="usage: end_to_end_run.sh path/to/orvane_end_to_end [screenshot folder [first|third]]"
program="$(realpath "${1:?$usage}")"
build="$(dirname "$(dirname "$program")")"
data="$build/Data"
part="${3:-}"
shots="${2:-$build/e2e_screenshots${part:+/$part}}"
shots="$(mkdir -p "$shots" && realpath "$shots")"
rm -f "$shots"/*.png

fail() {
    echo "End to end run FAILED: $*" >&2
    exit 1
}

[ -d "$data/Images" ] || fail "no generated art in $data"
command -v Xvfb >/dev/null || fail "Xvfb is not installed"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
# The game's own size: window pixels are game pixels.
xvfb_session_start 1024x768

DISPLAY="$display" SDL_AUDIODRIVER=dummy "$program" "$data" "$shots" ${part:+"$part"} ||
    fail "see above; screenshots in $shots"
