#!/usr/bin/env bash
# A window wider than 3:4 or taller than 9:21 boxes the game in the middle, as a real window does: the box holds
# what a window of its size lays out, a pixel reaches what is drawn there, and a shot is the whole window.
set -euo pipefail
bin=$1
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
fail() { echo "$1" >&2 && exit 1; }
# What the scripted player said at its last run.
said=$shots/said.txt

# SIZE [TARGET]: a shot of a battle's first moments, named by the size, and the pixel of its pause button, which
# is then tapped.
play() {
    "$bin/heartkeep-drive" --size "$1" - 2>"$said" <<END | sed -n 's|.*/Pause ||p'
battle 3 normal
until board == BoardEnemiesStatistics 5
wait 1
tap Fight
wait 2
expect board == none
shot $shots/$1.png
targets
tap ${2:-Pause}
until board == BoardSettings 2
END
}

# SIZE WHAT: fails, saying what went wrong at that size, with what the scripted player said. A sanitizer's report
# at its exit fails it too, after a battle that played as it should: that is not WHAT.
failed() {
    grep -q Sanitizer "$said" && fail "$1: the scripted player ended with a sanitizer's report: $(cat "$said")"
    fail "$1: $2: $(cat "$said")"
}

# SIZE: fails unless the shot taken at that size is as large. A PNG's width and height are the big-endian words at
# bytes 16 and 20.
expect_shot() {
    local wide high
    read -r wide high < <(od -An -tu1 -j16 -N8 "$shots/$1.png" |
        awk '{print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8}')
    [[ ${wide}x$high == "$1" ]] || fail "$1: the shot is ${wide}x$high"
}

# WINDOW BOX LEFT TOP: the box's size, and its corner in the window.
for shape in "1280x720 540x720 370 0" "540x1400 540x1260 0 70"; do
    read -r window box left top <<<"$shape"
    at=$(play "$box") || failed "$box" "the battle did not play"
    [[ $at ]] || fail "$box: there is no pause button"
    aim="$((${at%,*} + left)),$((${at#*,} + top))"
    at=$(play "$window" "$aim") || failed "$window" "a tap at $aim did not pause the battle"
    [[ $at == "$aim" ]] || fail "$window: the pause button is at $at, not at $aim"
    expect_shot "$box"
    expect_shot "$window"
done
