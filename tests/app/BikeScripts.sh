#!/usr/bin/env bash
# The bike through the console against the real game: owned, its garage offered and renovated, upgrades
# bought and printed, the levels and the renovation kept by the save and shown in the bike tab, and
# refusals that say why.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

refused() {
    run "$1" 3 "$2"
    grep -q "$3" "$dir/out" || { echo "FAIL: $1 is not refused with '$3'"; cat "$dir/out"; exit 1; }
}

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/buy.txt"
frames 60
print bike
expect bike: not owned, garage closed, tier 1/3 (progress 0/70), top speed 12, collision damage 300
expect   bike_speed (Speed bike): level 0/10, value 12, next 2000 Money
expect   bike_regen (Regen character): level 0/0, value 0, opens at tier 2
unlock bike
expect the bike is owned, the garage offered
give Money 100000
renovate garage
expect the garage is renovated
upgrade bike bike_speed
expect bike_speed is at level 1 for 2000 Money, the bike at tier 1
upgrade bike bike_speed
expect bike_speed is at level 2
upgrade bike bike_damage
expect bike_damage is at level 1 for 300 Money
print bike
expect bike: owned, garage renovated, tier 1/3 (progress 3/70), top speed 12.4
expect   bike_speed (Speed bike): level 2/10, value 12.4, next
expect   bike_damage (Damage character): level 1/20, value 2.5, next
save
EOF2
run "buy" 0 "$dir/buy.txt"

cat >"$dir/kept.txt" <<'EOF2'
frames 60
print bike
expect bike: owned, garage renovated, tier 1/3 (progress 3/70), top speed 12.4
expect   bike_speed (Speed bike): level 2/10, value 12.4, next
expect   bike_damage (Damage character): level 1/20, value 2.5, next
open Inventory
frames 30
open Mount
frames 30
print view Mount
expect text Power = "3/70"
expect text Duration = "12.4"
expect Upgrades[1]: text Level = "Lv. 2/10"
EOF2
run "kept" 0 "$dir/kept.txt"

printf 'frames 60\nupgrade bike bike_regen\n' >"$dir/early.txt"
refused "an upgrade of a later tier" "$dir/early.txt" "bike_regen opens at tier 2"
printf 'frames 60\nupgrade bike nothing\n' >"$dir/unknown.txt"
refused "an unknown upgrade" "$dir/unknown.txt" "the bike has no upgrade nothing"
printf 'frames 60\nrenovate garage\n' >"$dir/again.txt"
refused "a second renovation" "$dir/again.txt" "the garage is renovated already"

rm -rf "$dir/data"
{ cat "$here/TalkThroughTheIntro.txt"; printf 'frames 60\nrenovate garage\n'; } >"$dir/closed.txt"
refused "a renovation before the bike is owned" "$dir/closed.txt" "the garage is not offered yet"
echo "PASS"
