#!/usr/bin/env bash
# The bike against the real game: unlocked, it stands at the spawn point; the player rides it up and down
# the street and on through a crew of punks, runs one down, gets off beside the bike, and the bike's
# lines tell the ride, the speed and the hit enemy's health. A restart finds the player still on the bike
# where it was left; refusals name what would do.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/ride.txt"
frames 60
print bike
expect bike: not in the city
ride
EOF2
run "ride without a bike" 3 "$dir/ride.txt"
grep -qF "the player owns no bike (unlock bike)" "$dir/out" || { echo "FAIL: no refusal"; cat "$dir/out"; exit 1; }

cat >"$dir/street.txt" <<'EOF2'
frames 60
unlock bike
expect the bike is owned
# The camera shows the garage on offer; a tap brings it back.
wait 3
tap ItemAction
wait 3
print bike
expect bike at 0 -10, tier view
ride
expect getting on the bike
frames 5
print bike
expect riding yes, ridden 0 m
expect hits 0, last hit none
move 0 25
frames 300
move 0 -20
frames 400
spawn Punk_2
expect spawned an enemy of Punk_2
move 20 -20
frames 200
move 20 -39
frames 300
print bike
expect riding yes, ridden
expect last hit health 0 of 60
dismount
expect getting off the bike
frames 5
print bike
expect riding no
expect speed 0 of 12
print player
expect weapon
print enemy events
expect died Punk_2
frames 30
ride
frames 30
print bike
expect riding yes
save
EOF2
run "street" 0 "$dir/street.txt"
ridden="$(sed -n 's/^riding yes, ridden \([0-9]*\) m$/\1/p' "$dir/out" | tail -n 1)"
if [ -z "$ridden" ] || [ "$ridden" -lt 50 ]; then
    echo "FAIL: the bike was ridden ${ridden:-no} m, not 50 or more"
    cat "$dir/out"
    exit 1
fi

left="$(grep '^bike at ' "$dir/out" | tail -n 1 | sed 's/, tier.*//')"

# Saved while riding: the player is back on the bike where it stood, and can get off.
cat >"$dir/again.txt" <<EOF2
frames 60
print bike
expect riding yes
expect $left,
dismount
frames 5
print bike
expect riding no
dismount
EOF2
run "restart on the bike" 3 "$dir/again.txt"
grep -qF "the player does not ride the bike (ride)" "$dir/out" || { echo "FAIL: no refusal"; cat "$dir/out"; exit 1; }
