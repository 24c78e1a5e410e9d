#!/usr/bin/env bash
# The Woodmill's window driven as the player would: it opens filled in (stock against capacity, the rate,
# the three upgrade lines with their prices), "25%" of 200 free capacity shows 50 to move, the restock
# moves it and the next amount follows the stock, the output grows with the clock and is collected into
# the wallet, a bought Speed level shows at once in the rates and its line, and Close shuts the window.
# A business the city does not have is refused by name.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/window.txt"
frames 10
give Money 1000
open business Woodmill
expect opened the business window of Woodmill
print view FreshBusinessView
expect text Title = "Woodmill"
expect text Weight = "0"
expect button Collect = locked
expect Buttons[3]: text Title = "MAX"
expect ConsumedResource.text Value = "0/200"
expect ConsumedResource.text Production = "-0.6/s"
expect ProducedResource.text Production = "+0.6/s"
expect Upgrades[1]: text Level = "0/50"
expect Upgrades[1]: button Upgrade = locked
tap item Buttons 1 ItemAction
print view FreshBusinessView
expect text Weight = "50"
tap Restock
print view FreshBusinessView
expect ConsumedResource.text Value = "50/200"
expect text Weight = "37.5"
set addSeconds 10
frames 5
print view FreshBusinessView
expect button Collect = interactable
tap Collect
print resources
expect Wood 6
give Wood 100000
tap item Upgrades 1 Upgrade
print view FreshBusinessView
expect Upgrades[1]: text Level = "1/50"
expect ProducedResource.text Production = "+0.7/s"
tap Close
print windows
expect windows (top first): HUD 1
EOF2
run "window" 0 "$dir/window.txt"

printf 'frames 10\nopen business Casino\n' >"$dir/unknown.txt"
run "unknown" 3 "$dir/unknown.txt"
grep -qF "unknown.txt:2: 'Casino' is no business of the city (the businesses: Woodmill, Apples," "$dir/out" ||
    { echo "FAIL: the unknown business is not named"; cat "$dir/out"; exit 1; }
echo "business window scripts passed"
