#!/usr/bin/env bash
# Every test: the normal build and an AddressSanitizer + UndefinedBehavior-
# Sanitizer build through ctest (headless, on SDL's dummy drivers), the soak
# in the sanitizer build, then the real window under Xvfb, then the fuzz
# targets when there are any.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/.ci/setup.sh"
cd "$ORVANE_ROOT"
started=$SECONDS
# A failing stage does not stop the later ones; the end names every failure.
failed=()

orvane_install_packages "${ORVANE_PACKAGES[@]}" "${ORVANE_TEST_PACKAGES[@]}"
orvane_build
orvane_check_data

# No test opens a real window or sound device; the ctest properties say the
# same, this covers anything started by hand from here.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

echo "== Tests of the normal build"
ctest --test-dir "$ORVANE_BUILD" --output-on-failure -j "$ORVANE_JOBS" --timeout 300 || failed+=("normal build's tests")

echo "== Tests of the sanitizer build"
# The build runs the art generator, itself sanitized, so the options hold for
# the build as well as for the tests.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$ORVANE_ROOT/.ci/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_SANITIZE=ON -DORVANE_BENCH=OFF
cmake --build build-asan -j "$ORVANE_JOBS"
ctest --test-dir build-asan --output-on-failure -j "$ORVANE_JOBS" --timeout 600 || failed+=("sanitizer build's tests")

echo "== Soak of the sanitizer build"
# The whole game under seeded random input, for a shorter budget than the
# full million ticks of `cmake --build build-asan --target soak`.
build-asan/tests/soak/orvane_soak --ticks "${ORVANE_SOAK_TICKS:-300000}" --seed "${ORVANE_SOAK_SEED:-1}" ||
    failed+=("soak")

echo "== The real window under Xvfb"
unset SDL_VIDEODRIVER SDL_AUDIODRIVER ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
tests/scripts/real_window_check.sh "$ORVANE_BUILD/orvane" || failed+=("real-window check")
tests/scripts/exit_saves_check.sh "$ORVANE_BUILD/orvane" || failed+=("exit-save check")
tests/scripts/shared_folder_check.sh "$ORVANE_BUILD/orvane" || failed+=("shared-folder check")
tests/scripts/menu_screenshots.sh "$ORVANE_BUILD/orvane" || failed+=("menu screenshots")
tests/scripts/options_and_score_screenshots.sh "$ORVANE_BUILD/orvane" || failed+=("options and score screenshots")
tests/scripts/puzzle_window_run.sh "$ORVANE_BUILD/orvane" || failed+=("Puzzle window run")
tests/scripts/monsters_window_run.sh "$ORVANE_BUILD/orvane" || failed+=("Monsters window run")
tests/scripts/stacks_window_run.sh "$ORVANE_BUILD/orvane" || failed+=("Stacks window run")
tests/scripts/end_to_end_run.sh "$ORVANE_BUILD/tests/orvane_end_to_end" || failed+=("end to end run")

# ---- Fuzz step ---------------------------------------------------------------
# Runs only when fuzz/ exists: its libFuzzer targets (CMake option ORVANE_FUZZ,
# clang only) are built in build-fuzz/ and each fuzz_* binary runs for about
# 20 seconds in a temporary working directory.
if [ -d fuzz ]; then
    echo "== Fuzz targets"
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_FUZZ=ON \
        -DORVANE_BENCH=OFF
    # Only the fuzz targets: the rest is built and tested above.
    mapfile -t fuzz_targets < <(cmake --build build-fuzz --target help | grep -oE '\bfuzz_[A-Za-z0-9_]+\b' | sort -u)
    if [ ${#fuzz_targets[@]} -eq 0 ]; then
        echo "fuzz/ exists but defines no fuzz_* target" >&2
        failed+=("fuzz targets (none defined)")
    else
        cmake --build build-fuzz -j "$ORVANE_JOBS" --target "${fuzz_targets[@]}"
    fi
    for name in "${fuzz_targets[@]}"; do
        target="$(find "$ORVANE_ROOT/build-fuzz" -type f -name "$name" -perm -u+x | head -n 1)"
        if [ -z "$target" ]; then
            failed+=("$name (not built)")
            continue
        fi
        # New inputs go to a scratch corpus; the seeds under fuzz/corpus are only read.
        fuzz_dir="$(mktemp -d)"
        mkdir -p "$fuzz_dir/corpus"
        corpora=("$fuzz_dir/corpus")
        if [ -d "fuzz/corpus/${name#fuzz_}" ]; then
            corpora+=("$ORVANE_ROOT/fuzz/corpus/${name#fuzz_}")
        fi
        echo "-- $name"
        if (cd "$fuzz_dir" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
            "$target" -max_total_time=20 -timeout=5 -print_final_stats=1 -artifact_prefix="$fuzz_dir/" \
            "${corpora[@]}"); then
            rm -rf "$fuzz_dir"
        else
            echo "$name failed; its artifacts are in $fuzz_dir" >&2
            failed+=("$name")
        fi
    done
fi
# ---- end of the fuzz step ----------------------------------------------------

if [ ${#failed[@]} -ne 0 ]; then
    echo "== FAILED after $((SECONDS - started)) s:" >&2
    printf '   %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "== All tests passed in $((SECONDS - started)) s"
