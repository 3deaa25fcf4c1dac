#!/usr/bin/env bash
# Random taps, drags, pinches and waits, from each scene and with several seeds, crash nothing, log no error
# and leave no dead end: afterwards the bot still plays on from there and wins its next battle.
# INPUTS (in all), SEEDS and JOBS (at the same time) make a longer run; a first argument past the folder of
# the programs names another scripted player, one built with the sanitizers say.
set -euo pipefail
bin=$1
drive=${2:-$bin/heartkeep-drive}
inputs=${INPUTS:-3000}
seeds=${SEEDS:-2}
jobs=${JOBS:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

starts=(start menu "battle 2 normal" "battle 5 hard")
per_run=$((inputs / seeds / ${#starts[@]}))
# One run: a seed and where it starts.
play() {
    local seed=$1 start=$2
    printf '%s\nmonkey %d\ncampaign next\n' "$start" "$per_run" |
        "$drive" --seed "$seed" - >"$work/$seed-${start// /-}.out" 2>&1 ||
        { echo "seed $seed, from $start:" >&2 && tail -5 "$work/$seed-${start// /-}.out" >&2 && return 1; }
}
export -f play
export drive per_run work
for seed in $(seq "$seeds"); do
    for start in "${starts[@]}"; do printf '%s\0%s\0' "$seed" "$start"; done
done | xargs -0 -n 2 -P "$jobs" bash -c 'play "$@"' _

reached=$(grep -h '^reached=' "$work"/*.out | cut -d= -f2 | tr , '\n' | sort -u)
for scene in GameStart GameMenu GamePlay; do
    grep -qx "$scene" <<<"$reached" || { echo "No run reached $scene" >&2 && exit 1; }
done
echo "$((per_run * seeds * ${#starts[@]})) inputs over $seeds seeds reached $(wc -l <<<"$reached") scenes and boards"
