# Several players on one real server, through a whole season. To be run with the folder of the programs and
# "sqlite" or "postgres".
set -euo pipefail
bin=$1
source "$(dirname "$0")/cloud.sh"
start_cloud "$bin" "$2"
operator seed >/dev/null

# play DEVICE: runs the script on standard input on that device.
play() { "$bin/heartkeep-drive" --cloud "$CLOUD_URL" --data-dir "$CLOUD_DIR/$1" -; }
# in_tournament DEVICE: the same, once its ranking has loaded.
in_tournament() {
    cat <(printf '%s\n' menu 'tap OpenBoardTournament' 'until text.SeasonState != ""') - | play "$1"
}
# as_cheat OPERATION PATH [JSON]: a request from outside the game. Prints the answer.
cheat=cheat0000
as_cheat() {
    curl -s -H "Authorization: Bearer $cheat:$(printf '%064d' 7)" -H 'Content-Type: application/json' \
        --data "${3:-}" "$CLOUD_URL/v1/$1?path=$2"
}
same() { [ "$1" = "$2" ] || { echo "expected \"$2\", got \"$1\"" >&2 && exit 1; }; }

echo "== Anna and Boris compete"
compete() {
    printf '%s\n' 'veteran 6' "save PlayerName $1" 'save Gem 0' | play "$1"
    in_tournament "$1" <<'END'
tap PlayTournament
until scene == GamePlay
autoplay idle
tap Continue
until shown.BorderMine == 1
END
}
compete Anna &
anna=$!
compete Boris
wait $anna
ranking() { printf 'print text.Rank1/RankName text.Rank2/RankName\n' | in_tournament "$1" | cut -d= -f2; }
leaders=$(ranking Anna)
same "$(ranking Boris)" "$leaders"
same "$(sort <<<"$leaders" | xargs)" "Anna Boris"
first=$(head -1 <<<"$leaders")
second=$(tail -1 <<<"$leaders")

echo "== Anna restores on her tablet"
play Anna <<'END'
save Crystal 777
menu
tap OpenBoardProfilePlayer
tap Backup
tap PopupConfirm/Ok
until text.PopupNotice/Message contains safe
END
mkdir "$CLOUD_DIR/Tablet"
cp "$CLOUD_DIR/Anna/account.json" "$CLOUD_DIR/Tablet"
# Unlike the others, this device takes its time from the daytime port.
echo "{\"timeServerHost\": \"127.0.0.1\", \"timeServerPort\": $DAYTIME_PORT}" >"$CLOUD_DIR/Tablet/settings.json"
play Tablet <<'END'
menu
tap OpenBoardProfilePlayer
tap Recover
tap PopupConfirm/Ok
until saved.Crystal == 777
expect saved.PlayerName == Anna
END

echo "== Boris bans a cheat and clears up after him, once he is allowed to"
result=Tournament/normal/playerDatas/$cheat
as_cheat write "$result" '{"playerName":"Cheat","wave":999}' >/dev/null
as_cheat write "Profile/$cheat" '{"playerName":"Cheat"}' >/dev/null
boris=$(printf '%s\n' admin 'tap SignIn' 'until text.Status contains ID' 'print text.Status' | play Boris | sed -n 's/^ID: //p')
operator appoint "$boris" >/dev/null
echo "{\"admins\": [\"$boris\"]}" >"$CLOUD_DIR/Boris/settings.json"
in_tournament Anna <<'END'
expect shown.Ban == 0
tap Rank1
until text.PopupProfilePlayer/NameInput == Cheat
END
in_tournament Boris <<END
tap Rank1/Ban
tap PopupConfirm/Ok
tap TabNormal
until text.Rank1/RankName == $first
END
clear_as() {
    printf '%s\n' admin 'tap ClearBanned' 'until tappable.ClearBanned == 1' "expect text.Log contains \"delete $2: $cheat\"" | play "$1"
}
clear_as Anna failed
same "$(as_cheat read "$result/wave")" 999
clear_as Boris success
same "$(as_cheat read "$result") $(as_cheat read "Profile/$cheat")" "null null"

echo "== Three devices roll the season over at once, and each place is paid once"
operator season normal --start 2020-01-01T00:00:00Z --end 2020-01-06T00:00:00Z >/dev/null
rollers=()
for device in Anna Boris Tablet; do
    printf '%s\n' 'until text.SeasonState contains starts' 'expect shown.NoData == 1' | in_tournament $device &
    rollers+=($!)
done
for each in "${rollers[@]}"; do wait "$each"; done

# The tablet has its button lit before Anna takes the place on her phone.
coproc tablet { in_tournament Tablet; }
exec {to_tablet}>&"${tablet[1]}" {from_tablet}<&"${tablet[0]}"
tell_tablet() { printf '%s\n' "$@" 'print scene' >&$to_tablet && read -r _ <&$from_tablet; }
tell_tablet 'until tappable.ClaimPlace == 1'
claim_gems() {
    printf '%s\n' 'tap ClaimPlace' 'until tappable.Collect == 1' 'tap Collect' "expect saved.Gem == $2" | in_tournament "$1"
}
claim_gems "$first" 600
claim_gems "$second" 450
tell_tablet 'tap ClaimPlace' 'until popup == PopupNotice' 'expect saved.Gem == 0' 'tap PopupNotice/Ok'

echo "== The operator's switch and version close the board"
operator switch off >/dev/null
tell_tablet 'tap TabLegend' 'until board == none' 'expect text.PopupNotice/Message contains closed' 'tap PopupNotice/Ok'
operator switch on >/dev/null
operator version 99.1 >/dev/null
tell_tablet 'tap OpenBoardTournament' 'until text.PopupConfirm/Message contains 99.1' 'expect board == none'
tell_tablet start 'until text.PopupConfirm/Message contains 99.1'
operator version 0.1 >/dev/null

echo "== A battle gets its result, and the game starts, though the server has stopped answering"
tell_tablet menu 'tap OpenBoardTournament' 'tap TabLegend' 'until text.SeasonLeft != ""' 'tap PlayTournament' 'until scene == GamePlay'
kill -STOP "$CLOUD_PID"
printf '%s\n' start 'wait 1' 'expect shown.Process == 1' 'until tappable.Continue == 1 20' | play Boris &
starting=$!
tell_tablet 'autoplay idle' 'expect text.BoardUpdateTournament/UploadNotice contains fail'
wait $starting
