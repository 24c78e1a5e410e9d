#!/usr/bin/env bash
# The world's console commands against the real game: a target pointer points from the character, and
# goes when removed; the destructibles and quest lists start empty; the Quests
# window opens and closes.
set -uo pipefail
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

cat >"$dir/world.txt" <<'EOF2'
print destructibles
expect destructibles: none
print quests
expect quests: none
trigger quest Crate 1
frames 1
pointer add Home 100 0 50
frames 2
print pointers
expect pointers: to (100, 0, 50) at (
pointer remove Home
pointer remove Nowhere
frames 1
print pointers
expect pointers: none
print minimap
expect minimap: 0 markers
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
echo "world script passed"
