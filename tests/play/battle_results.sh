#!/usr/bin/env bash
# A defeat and a victory pay and record what they should, it is all there after a restart, and the same
# seed plays the same battle.
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
play() { "$bin/heartkeep-drive" --data-dir "$data" -; }

play <<'END'
save StageCurrent 2
battle 2 normal
autoplay idle
expect result == defeat
expect board == BoardDefeat
expect saved.CountLose == 1
expect saved.StageCurrent == 2
expect saved.StarStage2 == 0
expect saved.Gem > 0
END

play <<'END'
save Gem 0
battle 2 normal
autoplay
expect result == victory
expect enemies == 0
expect saved.Gem > 0

# A video pays the same again, once.
save Gem 0
tap WatchVideo
until popup == PopupRewarded 20
expect saved.Gem == 0
wait 3
tap Collect
expect saved.Gem > 0
expect shown.WatchVideo == 0
tap Continue
until scene == GameMenu 3
END

play <<'END'
expect saved.StageCurrent == 3
expect saved.StarStage2 == 1
expect saved.CountEarnNewStarQuest == 1
expect saved.CountLose == 0
expect saved.Gem > 0
END

digest() {
    printf 'battle 13 hard\ntap Fight\ntap Direct\nwait 20\nprint digest\n' | "$bin/heartkeep-drive" --seed "$1" -
}
[[ $(digest 7) == "$(digest 7)" && $(digest 7) != "$(digest 8)" ]]
