#!/usr/bin/env bash
# A production business bought at its unlock bar, restocked with all the money it holds, left to work
# for 100 seconds of the game clock and collected: 100 seconds at Speed 0.6 give 60 Wood (a second or two
# of the real clock may add 0.6 each). The next session starts an hour later: the first frame credits the
# time away once, as far as the stock goes, so the two collections make the 200 Wood the 200 Money
# could ever give (a unit of wood is worth one of money), and a fresh restock is not eaten by that hour
# again. A weight out of range and an unknown business are refused by name.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

fail() {
    echo "FAIL: $1"
    cat "$dir/out"
    exit 1
}
collected() {
    sed -n 's/^collected \([0-9.]*\) Wood$/\1/p' "$dir/out" | head -n 1
}

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/first.txt"
frames 10
give Money 1000
teleport 80 3
wait 1
tap business bar Woodmill
expect tapped the unlock bar of Woodmill: unlocked
print resources
expect Money 500
restock Woodmill MAX
expect restocked Woodmill with 200 Money (stock 200)
set addSeconds 100
frames 5
collect Woodmill
print business Woodmill
expect stock 14
save
EOF2
run "first" 0 "$dir/first.txt"
first="$(collected)"
[ -n "$first" ] || fail "nothing collected"
awk -v w="$first" 'BEGIN { exit !(w >= 60 && w < 62) }' || fail "100 seconds gave $first Wood, not 60"

cat >"$dir/second.txt" <<'EOF2'
set addSeconds 3600
frames 10
print business Woodmill
expect stock 0 Money
collect Woodmill
restock Woodmill MAX
expect restocked Woodmill with
frames 5
print business Woodmill
EOF2
run "second" 0 "$dir/second.txt"
second="$(collected)"
[ -n "$second" ] || fail "nothing collected after the hour away"
awk -v a="$first" -v b="$second" 'BEGIN { s = a + b; exit !(s > 199.99 && s < 200.01) }' ||
    fail "the two sessions collected $first and $second Wood, not 200 in all"
stock="$(sed -n 's/^Woodmill: unlocked, .*, stock \([0-9.]*\) Money,.*/\1/p' "$dir/out" | tail -n 1)"
awk -v s="$stock" 'BEGIN { exit !(s != "" && s >= 198) }' || fail "the fresh stock fell to $stock: the hour away was credited again"
# Refusals name what would do.
printf 'frames 10\nrestock Woodmill 2\n' >"$dir/weight.txt"
run "weight" 3 "$dir/weight.txt"
grep -qF "'2' is no weight: give 0 to 1, 10%, 25%, 50% or MAX" "$dir/out" || fail "the weight 2 is not refused"
printf 'frames 10\ncollect Casino\n' >"$dir/unknown.txt"
run "unknown" 3 "$dir/unknown.txt"
grep -qF "'Casino' is no production business of the city" "$dir/out" || fail "the unknown business is not named"
echo "fresh business scripts passed"
