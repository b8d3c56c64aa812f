#!/usr/bin/env bash
# The game at rest beside a bare SDL program, on a display of its own the
# size of the game's picture (Xvfb at 1024x768, drawn one to one by Mesa's
# software rasteriser), with the machine and its load.
#
#   bench/at_rest.sh [build folder] [seconds a measurement] [screen] [rounds]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
seconds="${2:-5}"
fail() {
    echo "at_rest.sh: $*" >&2
    exit 1
}

cmake --build "$build" -j4 --target orvane_art bench_at_rest >/dev/null || fail "the benchmark did not build in $build"

source "$root/tests/scripts/xvfb_session.sh"
xvfb_session_start 1024x768
export DISPLAY="$display"
export SDL_AUDIODRIVER=dummy

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'),"
echo "$(free -g | awk '/^Mem:/ {print $2}') GB of memory; Xvfb $display at 1024x768; $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Load before: $(uptime | sed 's/.*load average/load average/')"
echo
"$build/bench/bench_at_rest" "$seconds" "${3:-}" "${4:-3}"
echo
echo "Load after: $(uptime | sed 's/.*load average/load average/')"
