#!/usr/bin/env bash
# Every weapon a player can hold fired at a training dummy by the console: each lands hits on it (melee
# swings, bullets, pellets, rockets and grenades, sprays and the black hole), and a wrong key is refused with a
# reason (the street crews are always near, so there is no "nobody to fire at" here to try).
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

weapons="New_Knuckles New_BaseballBat Suburb_Scrapsword New_Pistol New_Shotgun New_Uzi New_Grenade_Launcher
New_Sniper New_RPG New_Minigun New_Flamethrower New_LaserGun Suburb_Dual_Revolver Suburb_Grenade_Launcher
Suburb_SuperSniper Suburb_Gravity_Gun"

{
    cat "$here/TalkThroughTheIntro.txt"
    printf 'frames 30\n'
    printf 'teleport 0 0\nframes 5\nspawn dummy 0 1.2\nframes 5\n'
    for weapon in $weapons; do
        printf 'fire %s\nexpect fire %s: fired\nframes 150\nprint shots\nexpect shots:\n' "$weapon" "$weapon"
    done
    printf 'print unit 1\n'
} >"$dir/fire.txt"
run "fire" 0 "$dir/fire.txt"

failures=0
for weapon in $weapons; do
    hits="$(grep -A1 "^fire $weapon: fired" "$dir/out" | sed -n 's/.* \([0-9]*\) since the last fire.*/\1/p' | head -n 1)"
    echo "$weapon: ${hits:-no} hits"
    if [ -z "$hits" ] || [ "$hits" -lt 1 ]; then
        echo "FAIL: $weapon landed no hit on the dummy"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || { cat "$dir/out"; exit 1; }

# Refusals stop a script with their reason.
printf 'frames 30\nfire Nothing\n' >"$dir/nothing.txt"
run "no weapon" 3 "$dir/nothing.txt"
grep -qF "'Nothing' is no weapon" "$dir/out" || { echo "FAIL: a wrong key is not named"; cat "$dir/out"; exit 1; }


# The aim by hand: the aim stick turns the character and nothing more is fired; back on auto it turns to
# its target again. The dummy's cone of vision lights up while the character stands in it, and the
# flamethrower sprays while the character aims at the dummy, not once it looks away.
{
    printf 'frames 30\nteleport 0 0\nframes 5\nspawn dummy 0 -1.2\nframes 70\nprint unit 1\nexpect cone sees 1 (active\n'
    printf 'fire New_Flamethrower\nframes 30\nprint aim\nexpect aim: auto, facing 180 degrees\nexpect spraying\n'
    printf 'aim manual 1 0\nexpect aim manual, stick (1.00, 0.00)\nframes 40\nprint aim\n'
    printf 'expect aim: manual, facing 90 degrees\nexpect spray off\nprint shots\nframes 60\nprint shots\n'
    printf 'aim auto\nframes 60\nprint aim\nexpect aim: auto, facing 180 degrees\n'
} >"$dir/aim.txt"
run "aim" 0 "$dir/aim.txt"
counts="$(sed -n 's/.* \([0-9]*\) since the last fire.*/\1/p' "$dir/out" | tr '\n' ' ')"
read -r before after _ <<<"$counts"
[ -n "$before" ] && [ "$before" -gt 0 ] && [ "$before" = "$after" ] ||
    { echo "FAIL: manual aim went on hitting ($counts)"; cat "$dir/out"; exit 1; }

printf 'frames 30\naim sideways\n' >"$dir/sideways.txt"
run "bad aim" 3 "$dir/sideways.txt"
grep -qF "the aim is auto or manual, not 'sideways'" "$dir/out" || { echo "FAIL: a wrong aim is not named"; cat "$dir/out"; exit 1; }
