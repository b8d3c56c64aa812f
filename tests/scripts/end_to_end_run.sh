#!/usr/bin/env bash
# The game played end to end in its real window under Xvfb by the
# orvane_end_to_end program (two starts in one fresh folder; see its source
# for what it plays and checks). The screenshots of every screen are kept in
# the build folder's e2e_screenshots.
set -euo pipefail

program="$(realpath "${1:?usage: end_to_end_run.sh path/to/orvane_end_to_end [screenshot folder]}")"
build="$(dirname "$(dirname "$program")")"
data="$build/Data"
shots="$(mkdir -p "${2:-$build/e2e_screenshots}" && realpath "${2:-$build/e2e_screenshots}")"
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

DISPLAY="$display" SDL_AUDIODRIVER=dummy "$program" "$data" "$shots" || fail "see above; screenshots in $shots"
