#!/usr/bin/env bash
# Every test: the normal build and an AddressSanitizer + UndefinedBehavior-
# Sanitizer build through ctest (headless, on SDL's dummy drivers), the soak
# in the sanitizer build, the real window under Xvfb, and the fuzz targets
# when there are any.
#
# The stages run side by side: the sanitizer build beside the normal build,
# the soak first, which is the longest stage and starts once it is built,
# then the rest and its tests, and the fuzz build after it under nice; once
# the normal build is done, its tests (under nice: they are done long before
# the sanitizer build's) and the window runs, each window run on a display
# and in a folder of its own. Every stage writes to a log of its own
# under build/test_logs/, printed whole when the stage ends; the end names
# every stage that failed. ORVANE_JOBS (default: the number of cores) bounds
# each build and each ctest run; ORVANE_WINDOW_JOBS (default: ORVANE_JOBS, at
# least 2) the window runs at once.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/.ci/setup.sh"
source "$ORVANE_ROOT/.ci/stages.sh"
cd "$ORVANE_ROOT"
started=$SECONDS

orvane_install_packages "${ORVANE_PACKAGES[@]}" "${ORVANE_TEST_PACKAGES[@]}"
stages_log_dir="$ORVANE_BUILD/test_logs"
rm -rf "$stages_log_dir"

window_jobs="${ORVANE_WINDOW_JOBS:-$((ORVANE_JOBS > 2 ? ORVANE_JOBS : 2))}"
stage_pool_size window "$window_jobs"
# The sanitizer and fuzz builds go one after the other: the sanitizer build,
# then its tests, are the longest way through the run.
stage_pool_size build 1

# No test opens a real window or sound device; the ctest properties say the
# same, this covers anything started by hand from here.
headless() {
    export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
}
# The build runs the art generator, itself sanitized, so the options hold for
# the build as well as for the tests.
sanitized() {
    headless
    export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
    export LSAN_OPTIONS="suppressions=$ORVANE_ROOT/.ci/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}

normal_build() {
    orvane_build
    orvane_check_data
}
# The timeouts of both ctest runs are far beyond their longest tests: about
# 25 s in the normal build and 90 s in the sanitizer build on a quiet
# machine, five to ten times that when the machine is shared.
normal_tests() {
    headless
    nice -n 5 ctest --test-dir "$ORVANE_BUILD" --output-on-failure -j "$ORVANE_JOBS" --timeout 1200
}
# The soak and the art it plays with first: the soak is the longest stage.
sanitizer_soak_build() {
    sanitized
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_SANITIZE=ON -DORVANE_BENCH=OFF
    cmake --build build-asan -j "$ORVANE_JOBS" --target orvane_art orvane_soak
}
sanitizer_build() {
    sanitized
    cmake --build build-asan -j "$ORVANE_JOBS"
}
sanitizer_tests() {
    sanitized
    ctest --test-dir build-asan --output-on-failure -j "$ORVANE_JOBS" --timeout 1200
}
# The whole game under seeded random input, for a shorter budget than the
# full million ticks of `cmake --build build-asan --target soak`.
soak() {
    sanitized
    build-asan/tests/soak/orvane_soak --ticks "${ORVANE_SOAK_TICKS:-300000}" --seed "${ORVANE_SOAK_SEED:-1}"
}

stage_add "sanitizer build of the soak" build "" sanitizer_soak_build
stage_add "soak" "" "sanitizer build of the soak" soak
stage_add "sanitizer build" build "sanitizer build of the soak" sanitizer_build
stage_add "sanitizer build's tests" "" "sanitizer build" sanitizer_tests
stage_add "normal build" "" "" normal_build
stage_add "normal build's tests" "" "normal build" normal_tests

# ---- The real window under Xvfb ---------------------------------------------
# The longest first, so that the last to start are short.
game="$ORVANE_BUILD/orvane"
# The end to end run in its two parts, which play in folders of their own.
e2e=(tests/scripts/end_to_end_run.sh "$ORVANE_BUILD/tests/orvane_end_to_end")
stage_add "end to end run (first and second starts)" window "normal build" "${e2e[@]}" "$ORVANE_BUILD/e2e_screenshots/first" first
stage_add "end to end run (third start)" window "normal build" "${e2e[@]}" "$ORVANE_BUILD/e2e_screenshots/third" third
stage_add "shared-folder check" window "normal build" tests/scripts/shared_folder_check.sh "$game"
stage_add "exit-save check" window "normal build" tests/scripts/exit_saves_check.sh "$game"
stage_add "Stacks window run" window "normal build" tests/scripts/stacks_window_run.sh "$game"
stage_add "Puzzle window run" window "normal build" tests/scripts/puzzle_window_run.sh "$game"
stage_add "options and score screenshots" window "normal build" tests/scripts/options_and_score_screenshots.sh "$game"
stage_add "Monsters window run" window "normal build" tests/scripts/monsters_window_run.sh "$game"
for size in 1024x768 1280x1024 1920x1080; do
    stage_add "menu screenshots ($size)" window "normal build" \
        tests/scripts/menu_screenshots.sh "$game" "$ORVANE_BUILD/menu_screenshots/$size" "$size"
done
stage_add "real-window check" window "normal build" tests/scripts/real_window_check.sh "$game"

# ---- Fuzz step ---------------------------------------------------------------
# Runs only when fuzz/ exists: its libFuzzer targets (CMake option ORVANE_FUZZ,
# clang only) are built in build-fuzz/ and each fuzz_* binary runs for about
# 20 seconds in a temporary working directory.
fuzz_build() {
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_FUZZ=ON \
        -DORVANE_BENCH=OFF
    # Only the fuzz targets: the rest is built and tested above.
    local targets
    read -r -a targets <<<"$(fuzz_targets | tr '\n' ' ')"
    if [ ${#targets[@]} -eq 0 ]; then
        echo "fuzz/ exists but defines no fuzz_* target" >&2
        return 1
    fi
    nice -n 10 cmake --build build-fuzz -j "$ORVANE_JOBS" --target "${targets[@]}"
}
fuzz_targets() {
    cmake --build build-fuzz --target help | grep -oE '\bfuzz_[A-Za-z0-9_]+\b' | sort -u
}
fuzz_run() {
    local name=$1 target fuzz_dir corpora
    target="$(find "$ORVANE_ROOT/build-fuzz" -type f -name "$name" -perm -u+x | head -n 1)"
    if [ -z "$target" ]; then
        echo "$name was not built" >&2
        return 1
    fi
    # New inputs go to a scratch corpus; the seeds under fuzz/corpus are only read.
    fuzz_dir="$(mktemp -d)"
    mkdir -p "$fuzz_dir/corpus"
    corpora=("$fuzz_dir/corpus")
    if [ -d "fuzz/corpus/${name#fuzz_}" ]; then
        corpora+=("$ORVANE_ROOT/fuzz/corpus/${name#fuzz_}")
    fi
    if (cd "$fuzz_dir" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        nice -n 5 "$target" -max_total_time=20 -timeout=5 -print_final_stats=1 -artifact_prefix="$fuzz_dir/" \
        "${corpora[@]}"); then
        rm -rf "$fuzz_dir"
    else
        echo "$name failed; its artifacts are in $fuzz_dir" >&2
        return 1
    fi
}
# The fuzz targets are known once the fuzz build has configured its tree.
stage_passed() {
    local name
    if [ "$1" = "fuzz build" ]; then
        for name in $(fuzz_targets); do
            stage_add "$name" "" "" fuzz_run "$name"
        done
    fi
}
if [ -d fuzz ]; then
    stage_add "fuzz build" build "" fuzz_build
fi
# ---- end of the fuzz step ----------------------------------------------------

stages_run

failed=("${stages_failed[@]}")
if [ ${#failed[@]} -ne 0 ]; then
    echo "== FAILED after $((SECONDS - started)) s:" >&2
    printf '   %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "== All tests passed in $((SECONDS - started)) s"
