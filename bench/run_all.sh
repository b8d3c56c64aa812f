#!/usr/bin/env bash
# Every screen measured side by side in one run, on a display of its own
# (Xvfb at 1280x1024, as the other window checks): the screen table of
# bench_screens, the game's start-up to its first drawn frame, and the peak
# memory beside a bare SDL program with the same window; then the game at
# rest beside a bare SDL program, on a display of its own (bench/at_rest.sh).
#
#   bench/run_all.sh [build folder]      (default: build)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
fail() {
    echo "run_all.sh: $*" >&2
    exit 1
}

cmake --build "$build" -j4 --target orvane_art bench_screens bench_bare_window bench_at_rest >/dev/null ||
    fail "the benchmarks did not build in $build"

source "$root/tests/scripts/xvfb_session.sh"
xvfb_session_start 1280x1024
export DISPLAY="$display"
# No sound server is needed: the mixer runs on SDL's dummy driver.
export SDL_AUDIODRIVER=dummy

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'),"
echo "$(free -g | awk '/^Mem:/ {print $2}') GB of memory; Xvfb $display at 1280x1024; $(date -u '+%Y-%m-%d %H:%M UTC')"
echo
"$build/bench/bench_screens"
echo
echo "Start-up, three fresh processes:"
for _ in 1 2 3; do "$build/bench/bench_screens" --first-frame; done
echo
"$build/bench/bench_bare_window"
echo
"$root/bench/at_rest.sh" "$build"
