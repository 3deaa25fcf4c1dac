#!/usr/bin/env bash
# The installed game runs away from the source and build trees, and brings its desktop entry, icon and licences.
set -euo pipefail
bin=$1
[[ ${2:-} == inside ]] || exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' bash "$0" "$bin" inside

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "$1" >&2 && exit 1; }

cmake --install "$bin/.." --prefix "$prefix/usr" >/dev/null
for file in bin/heartkeep bin/heartkeep-server bin/heartkeep-admin share/applications/heartkeep.desktop \
    share/icons/hicolor/scalable/apps/heartkeep.svg share/doc/heartkeep/licences.md share/heartkeep/sprites.json; do
    [[ -e $prefix/usr/$file ]] || fail "The installation lacks $file"
done
grep -qx 'Exec=heartkeep' "$prefix/usr/share/applications/heartkeep.desktop" || fail "The desktop entry starts something else"

# Moved elsewhere, with nothing of the build left to lean on.
mv "$prefix/usr" "$prefix/moved"
cd "$prefix"
status=0
SDL_AUDIODRIVER=dummy timeout 5 "$prefix/moved/bin/heartkeep" --data-dir "$prefix/data" --size 540x960 \
    2>"$prefix/said.txt" || status=$?
((status == 124)) || fail "The installed game stopped with $status: $(cat "$prefix/said.txt")"
! grep -qi error "$prefix/said.txt" || fail "The installed game said: $(cat "$prefix/said.txt")"
[[ -s $prefix/data/save.db ]] || fail "The installed game kept no save"
