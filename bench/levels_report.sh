#!/usr/bin/env bash
# Every built-in level of the five games played once by its headless player,
# through the hub, in one report: one table per game with the levels won,
# the median ticks to a win, the lines made (Stacks) or the monsters
# destroyed (Monsters), and the levels not won with how each ended.
#
#   bench/levels_report.sh [build folder]      (default: build)
#
# The three level runs are the benchmarks bench_puzzle_levels,
# bench_stacks_player and bench_monsters (its player run alone); they run
# side by side at low priority, and their one line per level is kept in
# <build>/levels_report/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
fail() {
    echo "levels_report.sh: $*" >&2
    exit 1
}

cmake --build "$build" -j4 --target orvane_art bench_puzzle_levels bench_stacks_player bench_monsters >/dev/null ||
    fail "the level runs did not build in $build"

out="$build/levels_report"
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

start=$(date +%s)
nice "$build/bench/bench_puzzle_levels" >"$out/puzzle.txt" 2>"$out/puzzle.log" &
puzzle=$!
nice "$build/bench/bench_stacks_player" >"$out/stacks.txt" 2>"$out/stacks.log" &
stacks=$!
nice "$build/bench/bench_monsters" --benchmark_filter=Player >"$out/monsters.txt" 2>"$out/monsters.log" &
monsters=$!
status=0
wait $puzzle || status=1
wait $stacks || status=1
wait $monsters || status=1
[ $status -eq 0 ] || fail "a level run failed; see $out/*.log"

# Reads "<mode>|<level>|<won 0/1>|<ticks>|<count or ->|<how it ended>" lines
# and prints one table per mode, in the order the modes first appear.
table() {
    awk -F'|' -v countName="$1" '
        function median(list, n,    i, j, t, a) {
            if (n == 0) return "-"
            for (i = 1; i <= n; ++i) a[i] = list[i]
            for (i = 2; i <= n; ++i)
                for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
            return a[int(n / 2) + 1]
        }
        {
            if (!($1 in levels)) order[++modes] = $1
            ++levels[$1]
            if ($3 == 1) { ++wins[$1]; winTicks[$1, wins[$1]] = $4 }
            else notWon[$1] = notWon[$1] (notWon[$1] == "" ? "" : ", ") $2 " (" $6 ")"
            if ($5 != "-") count[$1] += $5
        }
        END {
            for (m = 1; m <= modes; ++m) {
                mode = order[m]
                n = wins[mode] + 0
                for (i = 1; i <= n; ++i) t[i] = winTicks[mode, i]
                printf "| %s | %d of %d | %s | %s |\n", mode, n, levels[mode], median(t, n),
                       countName == "" ? "not counted by the run" : count[mode] + 0
                lost[m] = notWon[mode]
            }
            for (m = 1; m <= modes; ++m)
                if (lost[m] != "") printf "\n%s, not won: %s\n", order[m], lost[m]
        }'
}

header() {
    echo
    echo "| game | won | median ticks to a win | $1 |"
    echo "|---|---|---|---|"
}

echo "Every built-in level, one run each (seed 1000 + level; Stacks level + 1), $(date -u '+%Y-%m-%d %H:%M UTC'),"
echo "$(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg), $(($(date +%s) - start)) s"

header "captures"
sed -nE 's/^(untimed|timed) level +([0-9]+): +([A-Za-z]+) +([0-9]+) ticks.*/\1|\2|\3|\4/p' "$out/puzzle.log" |
    awk -F'|' '{ mode = $1 == "timed" ? "timed Puzzle" : "Puzzle"
                 print mode "|" $2 "|" ($3 == "GameWon") "|" $4 "|-|" $3 }' | table ""

header "lines made, all levels"
sed -nE 's/^level +([0-9]+): ([a-z ]+), ([0-9]+) of ([0-9]+) lines, ([0-9]+) ticks/\1|\2|\3|\4|\5/p' "$out/stacks.log" |
    awk -F'|' '{ sub(/ +$/, "", $2)
                 print "Stacks|" $1 "|" ($2 == "won") "|" $5 "|" $3 "|" $2 ", " $3 " of " $4 " lines" }' |
    table lines

header "monsters destroyed, all levels"
sed -nE 's/^(Monsters|timed Monsters) +([0-9]+): ([A-Za-z ]+) after ([0-9]+) ticks, ([0-9]+) of ([0-9]+) monsters left.*/\1|\2|\3|\4|\5|\6/p' \
    "$out/monsters.log" |
    awk -F'|' '{ print $1 "|" $2 "|" ($3 == "GameWon") "|" $4 "|" ($6 - $5) "|" $3 ", " $5 " of " $6 " left" }' |
    table monsters
