#!/usr/bin/env bash
# The real program in a real window: clicked from the start scene into a battle, and closed.
set -euo pipefail
bin=$1
[[ ${2:-} == inside ]] || exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' bash "$0" "$bin" inside

data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$data"' EXIT
fail() { echo "$1" >&2 && exit 1; }
# Under the address sanitizer, the leak checker cannot stop the GL driver's threads at exit, and crashes.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

refusal=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin/heartkeep" --data-dir "$data" 2>&1) && fail "It ran without a display"
[[ $refusal == *"no display"* ]] || fail "Without a display it said: $refusal"

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$data/heard.raw" "$bin/heartkeep" --data-dir "$data" --size 540x960 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Heartkeep)
"$bin/heartkeep" --data-dir "$data" 2>/dev/null && fail "A second game ran on the same save"

# A click anywhere moves the story on, and its last page leads into the first battle.
for _ in $(seq 120); do
    grep -qs play_game "$data/usage.log" && break
    xdotool mousemove --window "$window" 270 480 click 1
    sleep 0.5
done
grep -qs play_game "$data/usage.log" || fail "The clicks led to no battle"

sleep 3
kill -TERM "$game"
wait "$game" || fail "It did not close cleanly"
game=

(($(tr -d '\0' <"$data/heard.raw" | wc -c) > 100000)) || fail "It made no sound"
