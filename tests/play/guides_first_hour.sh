#!/usr/bin/env bash
# From an empty save to the tournament, by the hand and the bubbles, on every shape of screen.
set -euo pipefail
bin=$1

for size in 1080x1920 1440x1920 1080x2520; do
    "$bin/heartkeep-drive" --size $size - <<'END'
start
campaign 5
expect saved.ClearTutorialstage1 == 1
expect saved.ClearTutorialuseItem == 1
expect saved.LevelHerofarios >= 2
expect saved.RankTowercannon >= 2
expect saved.ClearTutorialeditProfile == 0
tap Continue
until scene == GameMenu
expect saved.ClearTutorialintroduceTournament == 1
expect saved.ClearTutorialeditProfile == 1
END
done
