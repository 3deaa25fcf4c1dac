#!/usr/bin/env bash
# Only a developer is offered the button that deletes the save.
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
play() { printf '%s\n' "$@" | "$bin/heartkeep-drive" --data-dir "$data" -; }

play 'save StageCurrent 5' 'save Gem 70' start 'wait 1' 'expect shown.ClearData == 0'
echo '{"developer": true}' >"$data/settings.json"
play start 'wait 1' 'expect saved.Gem == 70' 'tap ClearData' 'expect text.Message == "Delete successful!"'
play start 'wait 1' 'expect saved.Gem == 0' 'expect board == BoardIntroduce'
