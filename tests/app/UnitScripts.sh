#!/usr/bin/env bash
# The units' console commands against the real game, after the first start's intro: the character's
# combat numbers read through the unit getters, and enemies taken from their pool stand where asked.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/units.txt"
frames 60
print unit
expect unit: health
expect ready, bullets 0
spawn enemy 4 6
expect enemy 1 at (4, 0, 6)
spawn enemy -3 2
expect enemy 2 at (-3, 0, 2)
EOF2
timeout 60 "$orvane" --headless --fast --data-dir "$dir/data" --script "$dir/units.txt" >"$dir/out" 2>&1 </dev/null
rc=$?
if [ "$rc" -ne 0 ]; then
    echo "FAIL: units script exited $rc"
    cat "$dir/out"
    exit 1
fi
echo "units script passed"
