#!/usr/bin/env bash
# The coffee shop against the real game: a fresh save lists its upgrades at level 0 with their first
# prices, refuses an upgrade that is not paid for, opens for 5 Wood, buys one level for its price, and
# offers its window from the building's action; a second run finds the level and the opened shop saved.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

# Without Wood the purchase is a console error, which stops the script with 3.
{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/short.txt"
frames 60
print coffee
expect coffee: locked, available
expect Wood: wood_damage 0 (12.00 Wood), wood_health 0 (9.00 Wood), wood_regen 0 (10.00 Wood), wood_defense 0 (10.00 Wood)
expect Pizzas: pizza_damage 0 (108.00 Pizzas), pizza_health 0 (81.00 Pizzas), pizza_defense 0 (90.00 Pizzas), pizza_regen 0 (90.00 Pizzas)
upgrade coffee wood_damage
EOF2
run "short of Wood" 3 "$dir/short.txt"
grep -qF "wood_damage costs 12.00 Wood, which the player does not hold" "$dir/out" || {
    echo "FAIL: the refusal does not name the price"
    cat "$dir/out"
    exit 1
}

cat >"$dir/buy.txt" <<'EOF2'
frames 60
give Wood 100
unlock coffee
expect unlocked the coffee shop
upgrade coffee wood_damage
expect upgraded wood_damage to 1 for 12.00 Wood
print resources
expect Wood 83
teleport 0 117
frames 60
print buildings
expect coffee unlocked, on screen, HUD action
tap inner Action ItemAction
frames 30
print windows
expect windows (top first): EliteTraining
print view EliteTraining
expect Stats[0]: text Level = "LEVEL
save
EOF2
run "buy" 0 "$dir/buy.txt"

cat >"$dir/saved.txt" <<'EOF2'
frames 60
print coffee
expect coffee: unlocked, available
expect Wood: wood_damage 1 (13.22 Wood), wood_health 0 (9.00 Wood)
EOF2
run "saved" 0 "$dir/saved.txt"
echo "the coffee shop lists, refuses, opens, sells a level and shows its window, and the save keeps it"
