#!/usr/bin/env bash
# Builds the game and starts it in the player's own game folder, where its
# roster of profiles and its Debug.txt live, safe from a clean rebuild.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/.ci/setup.sh"

orvane_install_packages "${ORVANE_PACKAGES[@]}"
orvane_build orvane orvane_art
orvane_check_data

game_dir="${XDG_DATA_HOME:-$HOME/.local/share}/orvane"
mkdir -p "$game_dir"
if [ -e "$game_dir/Data" ] && [ ! -L "$game_dir/Data" ]; then
    echo "$game_dir/Data is a real folder, not a link to the generated art; move it away and run again." >&2
    exit 1
fi
ln -sfn "$ORVANE_BUILD/Data" "$game_dir/Data"

cd "$game_dir"
exec "$ORVANE_BUILD/orvane"
