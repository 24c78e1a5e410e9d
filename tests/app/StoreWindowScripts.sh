#!/usr/bin/env bash
# The store against the real game: a money pack bought for gems from the store's list, kept by the
# save into the next session; the free pack taken and counting down, the open store window's prices;
# a pack too dear for the gems held opens the gem window with the pack that covers its price, bought
# there from the local store; and a pack the store does not sell is refused by name.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/buy.txt"
frames 60
give Hard 120
store buy Bucks2
expect bought Bucks2
print store
expect Hard 70
expect purchases 1
store buy Bucks1
expect bought Bucks1
frames 2
print store
expect Bucks1 0 Money: free, in
open StoreView
expect opened StoreView
print view StoreView
expect Items[0]: Items[1]: text UpgradeCost = "<sprite="Hard" index=0> 50
expect Items[1]: Items[5]: text Value = "14000"
expect Resources[3]: text Value = "70"
close StoreView
store buy Bucks4
expect not bought Bucks4
print windows
expect CrystalBuyView
print view CrystalBuyView
expect Item.text Value = "550"
expect Item.text UpgradeCost = "$4.99"
tap inner Item Collect
expect tapped Item Collect of CrystalBuyView
store approve com.orvanegame.crystal2
frames 30
print store
expect Hard 620
save
EOF2
run "buy" 0 "$dir/buy.txt"

cat >"$dir/again.txt" <<'EOF2'
frames 60
print store
expect Hard 620
expect purchases 3
expect Bucks2 0 Money: 50 Hard, bought 1
expect Bucks1 0 Money: free, in
EOF2
run "after a restart" 0 "$dir/again.txt"

printf 'frames 10\nstore buy Crystal9\n' >"$dir/unknown.txt"
run "unknown pack" 3 "$dir/unknown.txt"
grep -qF "'Crystal9' is no store pack" "$dir/out" || { echo "FAIL: no refusal"; cat "$dir/out"; exit 1; }
echo "store script passed"
