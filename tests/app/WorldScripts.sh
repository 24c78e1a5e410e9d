#!/usr/bin/env bash
# The world's console commands against the real game, after the first start's intro: a target pointer
# points from the character and goes when removed; the city's destructibles stand whole and break under
# a hit; the quest list starts empty; the Quests window opens and closes.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/world.txt"
frames 60
print destructibles
expect destructibles: tree1 whole 30/30
hit destructible target1 20
frames 2
print destructibles
expect target1 broken 0/20 (back in 60 s)
print quests
expect quests: none
trigger quest Crate 1
frames 1
pointer add Home 100 0 50
frames 2
print pointers
expect pointers: to (100, 0, 50) at (
pointer remove Home
expect pointer Home removed
frames 1
print pointers
expect pointers: none
print minimap
expect minimap: 28 markers
open Quests
print view Quests
expect text Title = "QUESTS"
tap Close
print windows
expect windows (top first): HUD 1
EOF2
timeout 60 "$orvane" --headless --fast --data-dir "$dir/data" --script "$dir/world.txt" >"$dir/out" 2>&1 </dev/null
rc=$?
if [ "$rc" -ne 0 ]; then
    echo "FAIL: world script exited $rc"
    cat "$dir/out"
    exit 1
fi
. "$here/RunGame.sh"
printf 'pointer remove Nowhere\n' >"$dir/nopointer.txt"
run "removing a pointer that is not there" 3 "$dir/nopointer.txt"
grep -qF "nopointer.txt:1: there is no pointer 'Nowhere' to remove" "$dir/out" ||
    { echo "FAIL: the refusal is not named"; cat "$dir/out"; exit 1; }
echo "world script passed"
