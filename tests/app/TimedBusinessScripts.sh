#!/usr/bin/env bash
# The pawn shop run as the player runs it: unlocked by its reward, a batch of 15 apples started, ready
# after its 60 seconds and collected for about 60.8 money; both businesses are marked on the minimap, and
# the open one shows its bar over the building while on screen; its window opened from the building, and a
# manager picked in the manager window, which automates it at once. The next session starts an hour
# later: every batch the apples pay for was made while the player was away (the running one and 11
# more, 12 x 60.8 money), and the manager is still there. An unknown business or companion is refused.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"
fail() { echo "FAIL: $*"; cat "$dir/out"; exit 1; }

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/first.txt"
frames 10
reward business PawnShop
wait 3
tap ItemAction
wait 3
close RateUs
give Apple 200
produce PawnShop
expect PawnShop produces, 60 s
print businesses
expect PawnShop opened, level 0, manual, running, 60 s left, no manager;
set addSeconds 61
frames 5
print businesses
expect PawnShop opened, level 0, manual, ready, no manager;
collect business PawnShop
expect collected PawnShop
print resources
expect Money 60.7
expect Apple 185
print minimap
expect marker icons: UI/Icons/All/Bucks_icon UI/Icons/All/Bucks_icon
teleport -25 13
wait 1
print businesses
expect bars: PawnShop
tap inner Action ItemAction
wait 1
print windows
expect windows (top first): Business 2, HUD 1
print view Business
expect text Title = "PawnShop <color=#B6E8FF>LVL0"
expect Consumption[0]: text Value = "15"
expect Production[0]: text Value = "60.7"
expect Resources[0]: text Value = "185"
expect Manager: state Default
tap inner Manager Equip
wait 1
print windows
expect windows (top first): SelectManager 3, Business 2, HUD 1
tap item Inventory 4 Equip
print businesses
expect PawnShop opened, level 0, automated, idle, manager Joe;
tap Close
wait 1
print businesses
expect PawnShop opened, level 0, automated, running, 60 s left, manager Joe;
print view Business
expect Manager: state Equipped
expect Manager.text Title = "Joe"
expect Resources[0]: text Value = "170"
close Business
teleport 100 100
wait 1
print businesses
expect bars: none
save
EOF2
run "first" 0 "$dir/first.txt"

cat >"$dir/second.txt" <<'EOF2'
set addSeconds 3661
frames 10
print businesses
expect PawnShop opened, level 0, automated, idle, manager Joe;
print resources
expect Money 790
expect Apple 5
EOF2
run "second" 0 "$dir/second.txt"

printf 'frames 10\nproduce Casino\n' >"$dir/unknown.txt"
run "unknown" 3 "$dir/unknown.txt"
grep -qF "No timed business is placed under the key 'Casino'" "$dir/out" || fail "the unknown business is not named"
printf 'frames 10\nreward business PawnShop\nmanager PawnShop Nobody\n' >"$dir/nobody.txt"
run "nobody" 3 "$dir/nobody.txt"
grep -qF "The player has no companion 'Nobody'" "$dir/out" || fail "the unknown companion is not named"
echo "timed business scripts passed"
