#!/usr/bin/env bash
# The testers' timeline jump: a new game jumps to the player of 1000 minutes (district 6), steps on and
# back again, and finds that player's money, items (all worn), gates, gym and bike in the game, and again after
# a restart. A play time below 0 is refused.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"
fail() { echo "FAIL: $*"; cat "$dir/out"; exit 1; }

cat >"$dir/first.txt" <<'EOF2'
frames 10
timeline at 1000
expect timeline: step 13 of 30, play time 1000 (district 6)
print var time
expect time = 1000
timeline next
expect timeline: step 14 of 30, play time 1050 (district 7)
timeline prev
expect timeline: step 13 of 30, play time 1000 (district 6)
cheat Set next time
cheat Set prev time
print var time
expect time = 1000
print resources
expect Money 22.0K
expect ItemToken 136
print items
expect New_Minigun Legendary level 45 equipped
expect BodyArmor_2 Legendary level 45 equipped
print gates
expect Gates_6 open
expect Gates_7 closed
print training
expect Damage level 126/500
print bike
save
EOF2
run "first" 0 "$dir/first.txt"
grep -qF "bike_speed (Speed bike): level 8/10" "$dir/out" || fail "the bike's upgrades are not the step's"

cat >"$dir/second.txt" <<'EOF2'
frames 10
print resources
expect Money 22.0K
print items
expect New_Minigun Legendary level 45 equipped
expect Sneakers_2 Legendary level 45 equipped
print gates
expect Gates_6 open
expect Gates_7 closed
print training
expect Damage level 126/500
print bike
EOF2
run "second" 0 "$dir/second.txt"
grep -qF "bike_speed (Speed bike): level 8/10" "$dir/out" || fail "the bike's upgrades are lost after the restart"
grep -c "equipped" "$dir/out" | grep -qx 6 || fail "the loadout after the restart is not the step's six worn items"

printf 'frames 10\ntimeline at -5\n' >"$dir/negative.txt"
run "negative" 3 "$dir/negative.txt"
grep -qF "'-5' is no play time" "$dir/out" || fail "the bad play time is not named"
echo "timeline scripts passed"
