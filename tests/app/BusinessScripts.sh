#!/usr/bin/env bash
# A timed business unlocked from the console as the game's business reward does it: the camera tour of
# its building with its title, ended by a tap, then the rate-us prompt, where four stars open the
# feedback form that sends the rating; its building unlocked and the flag kept by the save for the next
# session, and an unknown business refused by name. The buildings know whether the camera sees them:
# the pawn shop by the spawn does, the bar across the district does not until the player walks there.
# Standing in front of the open pawn shop offers its action on the heads-up display, and walking away
# takes it back; standing in front of the locked bar offers nothing.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/unlock.txt"
print businesses
expect businesses: PawnShop locked, level 0, manual, idle, no manager; Bar locked,
print buildings
expect buildings: PawnShop locked, on screen, no HUD action; Bar locked, off screen, no HUD action
reward business PawnShop
expect unlocked PawnShop
wait 3
print view Focus
expect text Title = "New business unlocked!"
tap ItemAction
wait 3
print windows
expect windows (top first): RateUs 2, HUD 1
tap item Items 3 ItemAction
print view RateUs
expect state Active
tap Produce
wait 1
print windows
expect windows (top first): HUD 1
save
EOF2
run "unlock" 0 "$dir/unlock.txt"

cat >"$dir/kept.txt" <<'EOF2'
frames 10
print businesses
expect businesses: PawnShop opened, level 0, manual, idle, no manager; Bar locked,
print buildings
expect buildings: PawnShop unlocked, on screen, no HUD action; Bar locked, off screen, no HUD action
teleport -25 13
wait 1
print buildings
expect buildings: PawnShop unlocked, on screen, HUD action; Bar locked, off screen, no HUD action
print hud
expect Action: state Active
teleport 25 -8
wait 1
print buildings
expect buildings: PawnShop unlocked, off screen, no HUD action; Bar locked, on screen, no HUD action
EOF2
run "kept" 0 "$dir/kept.txt"
grep -qF '"name":"RateUs","parameters":{"4":""' "$dir/data/analytics.jsonl" ||
    { echo "FAIL: four stars sent no feedback"; grep RateUs "$dir/data/analytics.jsonl"; exit 1; }

printf 'frames 10\nreward business Casino\n' >"$dir/unknown.txt"
run "unknown" 3 "$dir/unknown.txt"
if ! grep -qF "unknown.txt:2: No timed business is placed under the key 'Casino'" "$dir/out"; then
    echo "FAIL: the unknown business is not named"
    cat "$dir/out"
    exit 1
fi
echo "business scripts passed"
