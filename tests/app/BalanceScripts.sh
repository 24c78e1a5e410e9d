#!/usr/bin/env bash
# The city economy's prices and the progression timeline read from the console of the real game: a
# business line, a coffee upgrade, an advanced training line and a tier price, the timeline's step at a
# play time and past its end, and refusals that name what is wrong.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

cat >"$dir/prices.txt" <<'EOF2'
frames 5
print price business Woodmill/Speed 0
expect business Woodmill/Speed level 0: 14 Wood, value 0.6000000238
print price business Meds/Efficiency2 1
expect business Meds/Efficiency2 level 1: 140 Hard, value 20
print price business Plant/4 0
expect business Plant/Efficiency level 0: 50 Hard
print price business Apples/wood_damage 0
expect business Apples/wood_damage level 0: 12 Wood, value 0
print price coffee Wood/Damage 10
expect coffee Wood/Damage level 10: 31.69218862 Wood, value 10
print price coffee Wood/CritMult 3
expect value 0.6000000238
print price advanced Damage/1 0
expect advanced Damage tier 1 level 0: 1000000 Money, value 0
print price advanced DoubleShot/5 0
expect advanced DoubleShot tier 5 level 0: 100000000 Money
print price advanced Regen/1 3
expect advanced Regen tier 1 level 3: 1 Money
print price tier 3
expect tier 3 up: 14000 Concrete
print timeline 15
expect timeline at 15: step 2 of 30, play time 30 (district 1, day 0.3)
expect Money gps 2.0678
expect totals: Money 3661 SharpeningStone 36
print timeline 100000
expect play time 8100 (district 20
EOF2
run "prices" 0 "$dir/prices.txt"

# Each refusal ends its script with the line and what is wrong.
refuse() {
    printf 'frames 5\n%s\n' "$1" >"$dir/refuse.txt"
    run "$1" 3 "$dir/refuse.txt"
    if ! grep -qF "refuse.txt:2: $2" "$dir/out"; then
        echo "FAIL: '$1' is not refused with '$2'"
        cat "$dir/out"
        exit 1
    fi
}
refuse "print price rent Woodmill/Speed 0" "'rent' is no kind of price (business, coffee, advanced, tier)"
refuse "print price business Casino/Speed 0" "'Casino' is no business (the businesses: Woodmill, Apples,"
refuse "print price business Woodmill/Luck 0" "Woodmill has no line 'Luck' (its lines: Capacity, Speed,"
refuse "print price business Woodmill/Speed 50" "'50' is no level (0 to 49)"
refuse "print price business Woodmill 0" "'Woodmill' is not of the form BUSINESS/LINE"
refuse "print price coffee Gold/Damage 0" "'Gold' is no currency of the coffee shop"
refuse "print price coffee Wood/Speed 0" "the coffee shop sells no Speed upgrade"
refuse "print price advanced Damage/9 0" "'9' is no tier (0 to 5)"
refuse "print price tier 5" "'5' is no tier below the top (0 to 4)"
refuse "print price tier 2 1" "print price tier takes a TIER and no level"
refuse "print timeline soon" "'soon' is no number"
refuse "print timeline -5" "'-5' is no play time (minutes, 0 or more)"
echo "balance scripts passed"
