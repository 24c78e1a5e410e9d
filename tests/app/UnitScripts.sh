#!/usr/bin/env bash
# The units' console commands against the real game, after the first start's intro: the character's
# combat numbers read through the unit getters, and enemies taken from their pool stand where asked;
# positions that are no floats are refused.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/units.txt"
frames 90
print unit
expect unit: health
expect ready, bullets 12
spawn enemy 4 6
expect enemy 1 at (4, 0, 6)
spawn enemy -3 2
expect enemy 2 at (-3, 0, 2)
spawn enemy 3.4e38 -3.4e38
expect enemy 3 at (3.4e+38, 0, -3.4e+38)
EOF2
timeout 60 "$orvane" --headless --fast --data-dir "$dir/data" --script "$dir/units.txt" >"$dir/out" 2>&1 </dev/null
rc=$?
if [ "$rc" -ne 0 ]; then
    echo "FAIL: units script exited $rc"
    cat "$dir/out"
    exit 1
fi
# Refusals: a coordinate that is no float (finite as a double, infinite once cut), a dummy when there is none.
. "$here/RunGame.sh"
for line in "spawn enemy 1e300 1e300|'1e300' is no coordinate" "print unit 1|there is no dummy '1': none was spawned"; do
    printf '%s\n' "${line%%|*}" >"$dir/refused.txt"
    run "${line%%|*}" 3 "$dir/refused.txt"
    grep -qF "refused.txt:1: ${line#*|}" "$dir/out" || { echo "FAIL: no '${line#*|}'"; cat "$dir/out"; exit 1; }
done
echo "units script passed"
