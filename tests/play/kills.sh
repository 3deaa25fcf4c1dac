#!/usr/bin/env bash
# Killed at any moment while buying, upgrading, claiming and restoring, the game opens its save again, whole,
# just as some frame left it; closed with a reward popup open, it grants the reward.
# KILLS sets how many times it is killed (200 for a long run).
set -euo pipefail
bin=$1
kills=${KILLS:-12}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1" >&2 && exit 1; }
drive() { "$bin/heartkeep-drive" --data-dir "$@"; }

cat >"$work/errands.drive" <<'EOF'
save Crystal 5000
save Gem 3000
veteran 7
save HeroSelectedList [0,1]
save WaveClearCurrent 5
save TimeClaimDailyGift "\"2000-01-01T00:00:00\""
menu
until board == BoardDailyGift
tap Day1
tap Collect
tap BoardDailyGift/Close
tap TabShop
until tappable.Gems1/Buy == 1
tap Gems1/Buy
tap Gems2/Buy
tap TabHeroes
tap Card_andor
tap Info
tap Upgrade
tap LevelUp
tap LevelUp
tap Close
tap Close
tap TabTowers
tap Card_archer
tap RankUp
tap Upgrade
tap Upgrade
tap Close
tap TabHome
tap Chest0
until tappable.Collect == 1
tap Collect
tap OpenBoardBattlePass
tap PopupUnlockPremiumPass/Close
tap Level1/Free
tap Collect
tap BoardBattlePass/Close
tap OpenBoardProfilePlayer
tap Backup
tap PopupConfirm/Ok
until popup == PopupNotice
tap PopupNotice/Ok
tap BoardProfilePlayer/Close
tap TabShop
tap Gems1/Buy
tap Gems2/Buy
tap TabHome
tap OpenBoardProfilePlayer
tap Recover
tap PopupConfirm/Ok
until board == none
expect saved.LevelHeroandor == 3
EOF

# Every run starts from the same folder, with its own account, so that each goes through the same frames; a
# first run, to its end, writes down the save's state after every one of them.
base=$work/base
mkdir "$base"
drive "$base" "$work/errands.drive"
rm -f "$base"/save.db* "$base"/cloud.db* "$base/usage.log"
cp -a "$base" "$work/journalled"
start=$(date +%s%N)
(echo "journal $work/frames" && cat "$work/errands.drive") | drive "$work/journalled" - >/dev/null
millis=$((($(date +%s%N) - start) / 1000000))

data=$work/data
for kill in $(seq "$kills"); do
    rm -rf "$data" "$work/copy"
    cp -a "$base" "$data"
    "$bin/heartkeep-drive" --data-dir "$data" "$work/errands.drive" >/dev/null &
    sleep "$(printf '0.%03d' $((RANDOM % (millis + 50))))"
    kill -KILL $! 2>/dev/null || true
    wait $! 2>/dev/null || true

    cp -a "$data" "$work/copy"
    if [[ -e $work/copy/save.db ]]; then
        check=$(sqlite3 "$work/copy/save.db" 'PRAGMA integrity_check')
        [[ $check == ok ]] || fail "Kill $kill: the save fails SQLite's check: $check"
    fi
    digest=$(echo 'print saveDigest' | drive "$data" -)
    grep -nx "${digest#saveDigest=}" "$work/frames" >>"$work/found" || fail "Kill $kill: the save holds no frame's state"
    printf 'start\nwait 1\nexpect popup == none\nexpect saved.PendingGifts == 0\n' | drive "$data" - ||
        fail "Kill $kill: the save was reported, or still owes gifts"
    ! compgen -G "$data/save.db.damaged-*" >/dev/null || fail "Kill $kill: the save was set aside"
done

echo "$kills kills met $(cut -d: -f1 "$work/found" | sort -u | wc -l) of the $(wc -l <"$work/frames") states saved"

cat >"$work/gift.drive" <<'EOF'
save Gem 0
veteran 7
save HeroSelectedList [0,1]
save TimeClaimDailyGift "\"2000-01-01T00:00:00\""
menu
until board == BoardDailyGift
tap Day1
expect popup == PopupRewarded
print saved.Gem
wait 3600
EOF
# Opens the daily gift's chest, which claims the gift, and stops the game with that signal up to that many
# milliseconds later, while the chest is still open.
open_gift_and() {
    rm -rf "$data" "$work/said" && cp -a "$base" "$data"
    mkfifo "$work/said"
    "$bin/heartkeep-drive" --data-dir "$data" "$work/gift.drive" >"$work/said" &
    game=$!
    read -r said <"$work/said"
    [[ $said == saved.Gem=0 ]] || fail "Before the popup closed: $said"
    sleep "$(printf '0.%03d' $((RANDOM % ($2 + 1))))"
    kill "-$1" $game
}

# Closing the window with the chest open still gives the gift.
open_gift_and TERM 0
wait $game || fail "It did not close cleanly"
[[ $(echo 'print saved.Gem' | drive "$data" -) == saved.Gem=200 ]] || fail "Closing lost the daily gift"

# Killed at any moment of the chest's opening and showing, the game has not granted the gift yet, and grants it
# once when it starts again.
for kill in $(seq $(((kills + 9) / 10))); do
    open_gift_and KILL 400
    wait $game 2>/dev/null || true
    [[ $(echo 'print saved.Gem' | drive "$data" -) == saved.Gem=0 ]] || fail "Popup kill $kill: granted on opening"
    for run in first second; do
        gems=$(printf 'start\nwait 1\nprint saved.Gem\n' | drive "$data" -)
        [[ $gems == saved.Gem=200 ]] || fail "Popup kill $kill, $run start: $gems in place of 200"
    done
done
echo "$(((kills + 9) / 10)) kills with the chest open gave its gift once"
