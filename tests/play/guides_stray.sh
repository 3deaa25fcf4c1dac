#!/usr/bin/env bash
# No guide can be locked up: not by stray taps at any of its steps, nor by a defeat, a quit or a restart.
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
play() { "$bin/heartkeep-drive" "$@" - >/dev/null || { echo "with $*, after $done steps of stage $stage"; exit 1; }; }

# Strays after each of these numbers of steps in turn, and must still win the stage.
stray() {
    local stage=$1 steps=$2 opening=$3 done
    for done in $steps; do
        printf '%b\nfollow %d\nmonkey 25\ncampaign %d\n' "$opening" "$done" "$stage" | play --seed $((done + ${FIRST_SEED:-1}))
    done
}
stray 1 '0 1 2 4 17 18 19 20' 'battle 1 normal'
stray 1 '1 2 4' 'battle 1 normal\nfollow 21\nlesson'
stray 1 0 'battle 1 normal\nfollow 21\nlesson\nfollow 4\nlesson\nfollow\nlesson'
stray 2 '0 1 2 3 4 5 6' 'veteran 2\nmenu\ntap Continue'
stray 3 '0 1' 'veteran 3\nsave HeroSelectedList [0,1]\nmenu'
stray 4 '1 2 3 4 5 6' 'veteran 4\nsave HeroSelectedList [0,1]\nmenu'
stray 4 '1 2' 'veteran 4\nsave HeroSelectedList [0,1]\nbattle 4 normal\ntap Fight'
stray 5 '0 1' 'veteran 5\nsave HeroSelectedList [0,1]\nmenu\ntap Continue'

stage=1 done=3
play --data-dir "$data" <<'END'
# Quitting while the build menu is locked and time stands still.
battle 1 normal
follow 2
expect timeScale == 0
tap Pause
tap Quit
tap Ok
until scene == GameMenu
expect timeScale == 1
campaign 1

# The game is closed with the price of Farios's level already lent.
tap Continue
tap BoardIntroduceHero/Continue
follow 5
END

stage=1 done=22
play <<'END'
# Playing again while the view flies in to the upgrade and time stands still.
battle 1 normal
follow 21
lesson
follow
expect timeScale == 0
tap Pause
tap PlayAgain
tap Ok
wait 2
expect wave == 1
campaign 1
END

# Random play that ends inside the upgrade, with time standing still and an ally summoned onto the point.
stage=1 done=0
printf 'battle 2 normal\nmonkey 5000\ncampaign next\n' | play --seed 10

stage=2 done=5
play --data-dir "$data" <<'END'
start
campaign 2

# A defeat leads back to the same guide.
tap Continue
until scene == GameMenu
veteran 3
menu
follow 2
until scene == GamePlay
autoplay idle
expect result == defeat
campaign 3
END
