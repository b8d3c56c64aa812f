#!/usr/bin/env bash
# Every built-in level of the five games played by its headless player,
# through the hub, on three seeds, in one report: one table per game with the
# levels won on each seed, the median ticks to a win and the lines made
# (Stacks) or the monsters destroyed (Monsters) on the first seed, and the
# levels not won with how each ended (a Monsters game also with the evidence
# of the search from where it stood: the player's weakness, or no
# arrangement without a bad fit, or the search's bound reached).
#
#   bench/levels_report.sh [build folder]      (default: build)
#
# The level runs are the benchmarks bench_puzzle_levels, bench_stacks_player
# and bench_monsters (its player runs alone), one process per game, seed and
# level (ORVANE_SEED_BASE, ORVANE_LEVELS), as many at a time as the machine
# has cores (ORVANE_REPORT_JOBS to change it), at low priority. Level n plays
# on seed base + n; the bases are 1000, 7000 and 13000, and 1 instead of 1000
# for Stacks. The lines of each game and seed, sorted by level, are kept in
# <build>/levels_report/<game>_<seed base>.txt.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
fail() {
    echo "levels_report.sh: $*" >&2
    exit 1
}

cmake --build "$build" -j3 --target orvane_art bench_puzzle_levels bench_stacks_player bench_monsters >/dev/null ||
    fail "the level runs did not build in $build"

out="$build/levels_report"
parts="$out/parts"
rm -rf "$parts"
mkdir -p "$parts"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The games, and the seed bases of each; the first base is the report's own.
games=(puzzle timed_puzzle stacks monsters timed_monsters)
declare -A bases=(
    [puzzle]="1000 7000 13000" [timed_puzzle]="1000 7000 13000" [stacks]="1 7000 13000"
    [monsters]="1000 7000 13000" [timed_monsters]="1000 7000 13000"
)

# One job per line: game, seed base, level. The Monsters games go first: they
# take longest, and a pool that started them last would wait on them alone.
jobs_list() {
    local game base level
    for game in timed_monsters monsters stacks puzzle timed_puzzle; do
        for base in ${bases[$game]}; do
            for level in $(seq 0 35); do echo "$game $base $level"; done
        done
    done
}

# Plays one level of one game on one seed base; its lines go to parts/.
play_one() {
    local game=$1 base=$2 level=$3
    local name command
    name="$parts/${game}_${base}_$(printf %02d "$level")"
    case $game in
        puzzle) command=(bench_puzzle_levels --benchmark_filter=BM_PlayerOverPuzzleLevels) ;;
        timed_puzzle) command=(bench_puzzle_levels --benchmark_filter=BM_PlayerOverTimedPuzzleLevels) ;;
        stacks) command=(bench_stacks_player) ;;
        monsters) command=(bench_monsters "--benchmark_filter=Player.*/untimed") ;;
        timed_monsters) command=(bench_monsters "--benchmark_filter=Player.*/timed") ;;
    esac
    ORVANE_SEED_BASE=$base ORVANE_LEVELS=$level nice "$build/bench/${command[0]}" "${command[@]:1}" \
        >"$name.out" 2>"$name.log" ||
        { echo "levels_report.sh: $game level $level on seed base $base failed; see $name.log" >&2; return 1; }
}
export build parts
export -f play_one

start=$(date +%s)
status=0
jobs_list | xargs -P "${ORVANE_REPORT_JOBS:-$(nproc)}" -L 1 bash -c 'play_one "$@"' _ || status=1
seconds=$(($(date +%s) - start))
[ $status -eq 0 ] || fail "a level run failed; see $parts/*.log"

# The one line per level of each game and seed, in level order, and the
# Puzzle and Monsters runs' evidence line for each game not won, kept in
# <build>/levels_report/<game>_<seed base>_evidence.txt.
line_pattern='^(untimed |timed )?level +[0-9]+:|^(Monsters|timed Monsters) +[0-9]+:'
evidence_pattern='^(Puzzle|timed Puzzle|Monsters|timed Monsters) +[0-9]+ evidence:'
for game in "${games[@]}"; do
    for base in ${bases[$game]}; do
        cat "$parts/${game}_${base}_"*.log | grep -E "$line_pattern" >"$out/${game}_$base.txt" ||
            fail "no level lines for $game on seed base $base"
        case $game in
            puzzle | timed_puzzle | monsters | timed_monsters)
                cat "$parts/${game}_${base}_"*.log | grep -E "$evidence_pattern" >"$out/${game}_${base}_evidence.txt" ||
                    true ;;
        esac
    done
done

# Reads "<level>|<won 0/1>|<ticks>|<count or ->|<how it ended>" lines of one
# seed and prints "<wins>|<median ticks of the wins>|<count>|<not won>".
summary() {
    awk -F'|' '
        { if ($2 == 1) { ++wins; ticks[wins] = $3 }
          else notWon = notWon (notWon == "" ? "" : ", ") $1 " (" $5 ")"
          if ($4 != "-") count += $4
          ++levels }
        END {
            for (i = 2; i <= wins; ++i)
                for (j = i; j > 1 && ticks[j - 1] > ticks[j]; --j) { t = ticks[j]; ticks[j] = ticks[j - 1]; ticks[j - 1] = t }
            printf "%d of %d|%s|%d|%s\n", wins, levels, wins == 0 ? "-" : ticks[int(wins / 2) + 1], count, notWon
        }'
}

# The fields above from one game's lines.
fields() {
    case $1 in
        puzzle | timed_puzzle)
            sed -nE 's/^(untimed|timed) level +([0-9]+): +([A-Za-z]+) +([0-9]+) ticks.*/\2|\3|\4/p' |
                awk -F'|' '{ print $1 "|" ($2 == "GameWon") "|" $3 "|-|" $2 }' ;;
        stacks)
            sed -nE 's/^level +([0-9]+): ([a-z ]+), ([0-9]+) of ([0-9]+) lines, ([0-9]+) ticks.*/\1|\2|\3|\4|\5/p' |
                awk -F'|' '{ sub(/ +$/, "", $2)
                             print $1 "|" ($2 == "won") "|" $5 "|" $3 "|" $2 ", " $3 " of " $4 " lines" }' ;;
        *)
            sed -nE 's/^(Monsters|timed Monsters) +([0-9]+): ([A-Za-z ]+) after ([0-9]+) ticks, ([0-9]+) of ([0-9]+) monsters left.*/\2|\3|\4|\5|\6/p' |
                awk -F'|' '{ print $1 "|" ($2 == "GameWon") "|" $3 "|" ($5 - $4) "|" $2 ", " $4 " of " $5 " left" }' ;;
    esac
}

declare -A title=([puzzle]="Puzzle" [timed_puzzle]="timed Puzzle" [stacks]="Stacks" [monsters]="Monsters"
    [timed_monsters]="timed Monsters")
declare -A counted=([puzzle]="" [timed_puzzle]="" [stacks]="lines made" [monsters]="monsters destroyed"
    [timed_monsters]="monsters destroyed")

echo "Every built-in level on three seeds each (level n on seed base + n), $(date -u '+%Y-%m-%d %H:%M UTC'),"
echo "$(nproc) cores, ${ORVANE_REPORT_JOBS:-$(nproc)} runs at a time, load average $(cut -d' ' -f1 /proc/loadavg) at the end, $seconds s"
echo
echo "| game | won, seed 1000 + level (Stacks level + 1) | seed 7000 + level | seed 13000 + level | median ticks to a win, first seed | first seed, all levels |"
echo "|---|---|---|---|---|---|"
notes=()
for game in "${games[@]}"; do
    row="| ${title[$game]} |"
    first=""
    for base in ${bases[$game]}; do
        IFS='|' read -r won median count lost < <(fields "$game" <"$out/${game}_$base.txt" | summary)
        row="$row $won |"
        if [ -z "$first" ]; then
            first="$median |"
            if [ -n "${counted[$game]}" ]; then first="$first $count ${counted[$game]} |"; else first="$first not counted by the run |"; fi
        fi
        if [ -n "$lost" ]; then
            note="${title[$game]}, seed base $base, not won: $lost"
            # The evidence of each game not won, one line each.
            if [ -f "$out/${game}_${base}_evidence.txt" ]; then
                while IFS= read -r line; do note="$note"$'\n'"- $line"; done <"$out/${game}_${base}_evidence.txt"
            fi
            notes+=("$note")
        fi
    done
    echo "$row $first"
done
for note in "${notes[@]}"; do
    echo
    echo "$note"
done
