#!/usr/bin/env bash
# A save that cannot be read is reported to the player, once.
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
expect_popup() { printf 'start\nwait 1\nexpect popup == %s\n' "$1" | "$bin/heartkeep-drive" --data-dir "$data" -; }

expect_popup none
head -c 8192 /dev/zero | tr '\0' x >"$data/save.db"
expect_popup PopupNotice
expect_popup none
