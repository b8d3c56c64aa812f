#!/usr/bin/env bash
# Every test: the normal build and an AddressSanitizer + UndefinedBehavior-
# Sanitizer build through ctest (headless, on SDL's dummy drivers), then the
# real window under Xvfb, then the fuzz targets when there are any.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/.ci/setup.sh"
cd "$ORVANE_ROOT"
started=$SECONDS

orvane_install_packages "${ORVANE_PACKAGES[@]}" "${ORVANE_TEST_PACKAGES[@]}"
orvane_build
orvane_check_data

# No test opens a real window or sound device; the ctest properties say the
# same, this covers anything started by hand from here.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

echo "== Tests of the normal build"
ctest --test-dir "$ORVANE_BUILD" --output-on-failure -j "$ORVANE_JOBS" --timeout 300

echo "== Tests of the sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_SANITIZE=ON -DORVANE_BENCH=OFF
cmake --build build-asan -j "$ORVANE_JOBS"
ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1" \
LSAN_OPTIONS="suppressions=$ORVANE_ROOT/.ci/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir build-asan --output-on-failure -j "$ORVANE_JOBS" --timeout 600

echo "== The real window under Xvfb"
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
tests/scripts/real_window_check.sh "$ORVANE_BUILD/orvane"

# ---- Fuzz step ---------------------------------------------------------------
# Runs only when fuzz/ exists: its libFuzzer targets (CMake option ORVANE_FUZZ,
# clang only) are built in build-fuzz/ and each fuzz_* binary runs for about
# 20 seconds in a temporary working directory.
if [ -d fuzz ]; then
    echo "== Fuzz targets"
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_FUZZ=ON \
        -DORVANE_BENCH=OFF
    cmake --build build-fuzz -j "$ORVANE_JOBS"
    fuzz_found=0
    while IFS= read -r target; do
        fuzz_found=1
        fuzz_dir="$(mktemp -d)"
        echo "-- $(basename "$target")"
        (cd "$fuzz_dir" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
            "$target" -max_total_time=20 -print_final_stats=1 -artifact_prefix="$fuzz_dir/") || {
            echo "$(basename "$target") failed; its artifacts are in $fuzz_dir" >&2
            exit 1
        }
        rm -rf "$fuzz_dir"
    done < <(find build-fuzz -type f -name 'fuzz_*' -perm -u+x | sort)
    if [ "$fuzz_found" -eq 0 ]; then
        echo "fuzz/ exists but built no fuzz_* target" >&2
        exit 1
    fi
fi
# ---- end of the fuzz step ----------------------------------------------------

echo "== All tests passed in $((SECONDS - started)) s"
