#!/usr/bin/env bash
# The live income estimate against the real game: nothing is earned outside the player's district, a
# strong weapon makes the first district's gangs easy and raises the "Money" rate, a weak one makes them
# harder (the boss out of reach) while the rate stays where it was, and the next session starts from the
# saved rate.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/farm.txt"
frames 60
print income
expect income: Money 0 per second
expect spawners: Dummy None (0 Money per second), Punk None
offers district 1
give item New_Minigun 5 30
equip last
frames 2
print income
expect income: Money 0.7083333333333333 per second
expect Punk Easy (0.16666666666666666 Money per second)
expect Farmer_Pistol None
give item New_Pistol 0 1
equip last
frames 2
print income
expect income: Money 0.7083333333333333 per second
expect Punk Normal (0.16666666666666666 Money per second)
expect Punk_boss Hard (0 Money per second)
save
EOF2
run "farm" 0 "$dir/farm.txt"

cat >"$dir/again.txt" <<'EOF2'
print income
expect income: Money 0.7083333333333333 per second
EOF2
run "again" 0 "$dir/again.txt"
echo "PASS"
