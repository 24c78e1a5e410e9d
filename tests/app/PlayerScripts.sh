#!/usr/bin/env bash
# The player's console commands against the real game: the stats table with DPS and effective health,
# an item given in one session and equipped in the next (so the save kept it), the character's
# numbers read whole with the weapon in its hands, the owned items listed, a weapon pick-up granted once
# across restarts, and refusals that name what would do.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/give.txt"
frames 60
print unit
expect weapon None
print stats
expect AttackRate 1
expect AdditionalAttackSpeed 1
expect Ammunition 12 (hidden)
expect dps
expect ehp 100.0000
give item New_Pistol 2 5
expect gave New_Pistol rarity 2 level 5 tier 3:
save
EOF2
run "give" 0 "$dir/give.txt"
uid="$(sed -n 's/.*gave New_Pistol rarity 2 level 5 tier 3: \([0-9a-f]\{32\}\).*/\1/p' "$dir/out" | head -n 1)"
if [ -z "$uid" ]; then
    echo "FAIL: no 32-digit uid after give item"
    cat "$dir/out"
    exit 1
fi

cat >"$dir/equip.txt" <<EOF2
frames 60
equip $uid
expect equipped New_Pistol $uid in Weapon
print stats
expect dps
frames 2
print unit
expect unit: health
expect weapon Pistol
EOF2
run "equip" 0 "$dir/equip.txt"
if grep -q "missing" "$dir/out"; then
    echo "FAIL: the character misses a stat"
    cat "$dir/out"
    exit 1
fi

# One script gives and equips: "last" is the item given last; the owned items list shows it equipped.
cat >"$dir/last.txt" <<'EOF2'
frames 60
give item New_Shotgun Epic 3
equip last
expect equipped New_Shotgun
print items
expect New_Pistol Rare level 5
expect New_Shotgun Epic level 3 equipped
EOF2
run "equip last" 0 "$dir/last.txt"

# A weapon lying in the world is picked up once: a level 10 Common item, saved with the pick-up's memory,
# so the next start lays it there in vain and grants nothing more.
cat >"$dir/drop.txt" <<'EOF2'
frames 60
teleport 3 3
drop weapon New_Uzi 3 3
expect a New_Uzi lies at 3 3
pick up
expect picked up New_Uzi
frames 2
print items
expect New_Uzi Common level 10
save
EOF2
run "weapon pick-up" 0 "$dir/drop.txt"
cat >"$dir/again.txt" <<'EOF2'
frames 60
drop weapon New_Uzi 3 3
expect the New_Uzi pick-up was taken before: it stays gone
print items
EOF2
run "weapon pick-up after a restart" 0 "$dir/again.txt"
[ "$(grep -c "New_Uzi Common level 10" "$dir/out")" -eq 1 ] ||
    { echo "FAIL: the weapon pick-up granted again after a restart"; cat "$dir/out"; exit 1; }

printf 'give item New_Pistol legendary 1\n' >"$dir/rarity.txt"
run "unknown rarity" 3 "$dir/rarity.txt"
grep -qF "'legendary' is no rarity (Common, Uncommon, Rare, Epic, Legendary," "$dir/out" ||
    { echo "FAIL: the refusal names no rarities"; cat "$dir/out"; exit 1; }

printf 'equip 0123\n' >"$dir/bad.txt"
run "equip of an unknown id" 3 "$dir/bad.txt"
grep -qF "the player owns no item '0123'" "$dir/out" || { echo "FAIL: no refusal"; cat "$dir/out"; exit 1; }
echo "player script passed"
