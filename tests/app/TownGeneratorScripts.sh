#!/usr/bin/env bash
# The town generator run as the designers run it: the shipped road tiles and a seed give the same grid
# twice, another seed another grid, and a bad seed or tile set is refused with a message.
set -uo pipefail
tool="$1"
tiles="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$tool" "$tiles" 7 "$dir/a.json" || fail "the generator failed"
"$tool" "$tiles" 7 >"$dir/b.json" || fail "the generator failed writing to the output"
cmp -s "$dir/a.json" "$dir/b.json" || fail "one seed gave two grids"
grep -q '"seed": 7' "$dir/a.json" || fail "the grid does not name its seed"
[ "$(grep -c '"tile":' "$dir/a.json")" -eq 64 ] || fail "the 8 x 8 grid lacks cells"
"$tool" "$tiles" 8 >"$dir/c.json" || fail "the generator failed"
cmp -s "$dir/a.json" "$dir/c.json" && fail "two seeds gave one grid"

"$tool" "$tiles" seven >/dev/null 2>"$dir/err"; [ $? -eq 2 ] || fail "a bad seed was taken"
grep -q "seed 'seven'" "$dir/err" || fail "the bad seed is not named"
echo '{"size": {"x": 2, "y": 2}, "startPoint": {"x": 5, "y": 0}, "tiles": [{"name": "X"}]}' >"$dir/bad.json"
"$tool" "$dir/bad.json" 1 >/dev/null 2>"$dir/err"; [ $? -eq 1 ] || fail "a start outside the grid was taken"
grep -q "outside the grid" "$dir/err" || fail "the bad start is not explained"
echo "town generator: ok"
