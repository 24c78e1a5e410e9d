#!/usr/bin/env bash
# A duel against a training dummy through the damage rules, after the first start's intro: each hit is
# printed as it is resolved; the dummy keeps its last health point, and hits back at the player.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/duel.txt"
frames 60
spawn dummy 3 0
expect dummy 1 at (3, 0, 0), health 100
hit 1 40
expect hit dummy 1: 40, health 60
hit 1 100
expect hit dummy 1: 100, health 1
print unit 1
expect unit 1: health 1, damage taken 140, stats Damage 10
expect effects none
hit player 30
expect hit player: 30, health 70
print unit
expect unit: health 70
expect effects none
EOF2
timeout 60 "$orvane" --headless --fast --seed 1 --data-dir "$dir/data" --script "$dir/duel.txt" >"$dir/out" 2>&1 </dev/null
rc=$?
if [ "$rc" -ne 0 ]; then
    echo "FAIL: duel script exited $rc"
    cat "$dir/out"
    exit 1
fi
grep '^hit ' "$dir/out"
echo "duel script passed"
