#!/usr/bin/env bash
# The gym through the console against the real game: the membership and three levels bought, the stats
# before and after (each line's "GYM" modifier on the character), the advanced unlock, the levels kept
# by the save, and refusals that say what cannot be bought.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/buy.txt"
frames 60
give Money 100000
print stats
expect   Damage 10
expect   Health 100
expect   Speed 500
print training
expect training: locked
expect   Damage level 0/500 value 0 next 15 Money
expect   Speed level 0/100 value 0 next 5 Money
expect advanced: tier 0 0/0 locked next 50 Money
train membership
expect the gym is unlocked
train Damage
expect Damage level 1
train Health
expect Health level 1
train Speed
expect Speed level 1
print stats
expect   Damage 11
expect   Health 110
expect   Speed 505
print resources
expect Money 99.9K
train advanced
expect advanced tier 1
print training
expect advanced: tier 1 0/100 unlocked next 10000 Logs
save
EOF2
run "buy" 0 "$dir/buy.txt"

cat >"$dir/kept.txt" <<'EOF2'
frames 60
print training
expect training: unlocked
expect   Damage level 1/500 value 1
expect   Health level 1/500 value 10
expect   Speed level 1/100 value 5
expect advanced: tier 1 0/100 unlocked
print stats
expect   Speed 505
print buildings
expect gym_0 unlocked
expect expensive_training unlocked
EOF2
run "kept" 0 "$dir/kept.txt"

cat >"$dir/tier.txt" <<'EOF2'
frames 60
train tier
EOF2
run "tier-up below the maxima" 3 "$dir/tier.txt"
grep -q "cannot buy tier now" "$dir/out" || { echo "FAIL: no refusal of the tier-up"; cat "$dir/out"; exit 1; }

cat >"$dir/unknown.txt" <<'EOF2'
frames 60
train Jumping
EOF2
run "unknown line" 3 "$dir/unknown.txt"
grep -q "no gym line is called 'Jumping'" "$dir/out" || { echo "FAIL: no refusal of the unknown line"; cat "$dir/out"; exit 1; }
echo "PASS"
