# Sourced (not run) by test.sh: runs its stages side by side, each in the
# background with its output in a log of its own, which is printed whole
# once the stage ends, so that the lines of two stages never mix. A stage
# may wait for another (the sanitizer build's tests for that build), and
# the stages of one pool run only so many at a time. The names of the
# stages that failed, or could not run because the one they wait for
# failed, are gathered in stages_failed.
#
#   stage_add name pool after command...   pool "" for none, after "" for none
#   stage_pool_size pool count
#   stages_run
#
# When a stage passes, stage_passed (name) is called if the sourcing script
# defines it, and may add stages that only then can be known.

stages_log_dir=""
stages_failed=()
declare -a stage_names=() stage_pools=() stage_afters=() stage_commands=()
declare -A stage_state=() pool_size=() pool_running=() stage_pid_index=() stage_started=()

stage_add() {
    local name=$1 pool=$2 after=$3
    shift 3
    stage_names+=("$name")
    stage_pools+=("$pool")
    stage_afters+=("$after")
    # The command as one line that eval runs again, each word quoted.
    stage_commands+=("$(printf '%q ' "$@")")
    stage_state[$name]=waiting
}

stage_pool_size() {
    pool_size[$1]=$2
    pool_running[$1]=0
}

# A file name from a stage's name: "menu screenshots (1024x768)" ->
# menu_screenshots_1024x768.log
stage_log() {
    local slug="${1//[^A-Za-z0-9]/_}"
    while [[ "$slug" == *__* ]]; do slug="${slug//__/_}"; done
    slug="${slug#_}"
    echo "$stages_log_dir/${slug%_}.log"
}

stage_start() {
    local i=$1 name=${stage_names[$1]} pool=${stage_pools[$1]} log
    log="$(stage_log "$name")"
    echo "-- started at $SECONDS s: $name"
    # Each stage in a subshell of its own, so that what it exports stays
    # there, and in a process group of its own (job control on while it
    # starts), so that stages_stop can end it with all it started.
    set -m
    (eval "${stage_commands[$i]}") </dev/null >"$log" 2>&1 &
    set +m
    stage_pid_index[$!]=$i
    stage_started[$name]=$SECONDS
    stage_state[$name]=running
    [ -z "$pool" ] || pool_running[$pool]=$((pool_running[$pool] + 1))
}

# Starts every stage that may start now; a stage whose predecessor failed
# fails unrun.
stages_start_ready() {
    local i name pool after
    for i in "${!stage_names[@]}"; do
        name=${stage_names[$i]}
        [ "${stage_state[$name]}" = waiting ] || continue
        after=${stage_afters[$i]}
        if [ -n "$after" ]; then
            case "${stage_state[$after]}" in
                passed) ;;
                failed)
                    stage_state[$name]=failed
                    stages_failed+=("$name (not run: $after failed)")
                    echo "== $name: not run, $after failed" >&2
                    continue
                    ;;
                *) continue ;;
            esac
        fi
        pool=${stage_pools[$i]}
        if [ -n "$pool" ] && [ "${pool_running[$pool]}" -ge "${pool_size[$pool]}" ]; then
            continue
        fi
        stage_start "$i"
    done
}

# Waits for any stage to end and prints its log under a line that says how
# it went.
stages_wait_one() {
    local pid="" status=0 i name pool log seconds
    wait -n -p pid || status=$?
    [ -n "$pid" ] && [ -n "${stage_pid_index[$pid]:-}" ] || return 0
    i=${stage_pid_index[$pid]}
    unset "stage_pid_index[$pid]"
    name=${stage_names[$i]}
    pool=${stage_pools[$i]}
    log="$(stage_log "$name")"
    seconds=$((SECONDS - stage_started[$name]))
    [ -z "$pool" ] || pool_running[$pool]=$((pool_running[$pool] - 1))
    echo
    if [ "$status" -eq 0 ]; then
        stage_state[$name]=passed
        echo "== $name: passed in $seconds s, at $SECONDS s (its output, kept in $log:)"
        cat "$log"
        if declare -F stage_passed >/dev/null; then stage_passed "$name"; fi
    else
        stage_state[$name]=failed
        stages_failed+=("$name")
        echo "== $name: FAILED with exit code $status after $seconds s, at $SECONDS s (its output, kept in $log:)" >&2
        cat "$log" >&2
    fi
    echo "== end of $name"
}

# Ends the stages still running, with every process they started (test.sh
# interrupted, or ending on an error of its own).
stages_stop() {
    local pid
    for pid in "${!stage_pid_index[@]}"; do
        kill -TERM -- "-$pid" 2>/dev/null || true
    done
}

stages_run() {
    mkdir -p "$stages_log_dir"
    trap stages_stop EXIT
    trap 'exit 130' INT TERM
    while true; do
        stages_start_ready
        [ ${#stage_pid_index[@]} -gt 0 ] || break
        stages_wait_one
    done
    # A stage still waiting here can never start (a pool of no places, or a
    # stage after one that was not run): it is named, not passed over.
    local name
    for name in "${stage_names[@]}"; do
        [ "${stage_state[$name]}" != waiting ] || stages_failed+=("$name (never started)")
    done
}
