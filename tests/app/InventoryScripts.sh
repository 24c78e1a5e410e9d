#!/usr/bin/env bash
# The inventory against the real game: a weapon given, picked from the grid and equipped in the item
# window, then upgraded there by one level, with the stats printed before and after each step; the
# equipped weapon and its level are still there after a restart, and the trash mode's buttons show.
# A slot reward opens its type's slots and announces them; its Continue explains that the inventory
# waits for the gun smith, and once that is open leads on to the inventory, which presents the slots.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/equip.txt"
frames 60
give item New_Pistol 2 5
give Money 1000000
give SharpeningStone 1000
print stats
expect dps 10.2500
open Inventory
expect opened Inventory
frames 30
print view Inventory
expect Inventory[0]: text Level = "5<size=60%><color=#7DD8FF>LVL"
expect Inventory[1]: hidden image Icon
tap item Inventory 0 ItemAction
expect tapped ItemAction of Inventory[0] of Inventory
frames 30
print view InventoryItem
expect text Level = "LVL 5/<color=#B4E8FF>30"
expect state Default
tap Equip
expect tapped Equip of InventoryItem
frames 30
print stats
expect dps 613.0285
print view Inventory
expect Weapon.Item.text Level = "5<size=60%><color=#7DD8FF>LVL"
tap inner Item ItemAction
frames 30
print view InventoryItem
expect state Equipped
expect Items[3]: image SlotIcon = "UI/Icons/All/Handle"
tap Upgrade
expect tapped Upgrade of InventoryItem
frames 5
print view InventoryItem
expect text Level = "LVL 6/<color=#B4E8FF>30"
print stats
expect dps 618.5284
close InventoryItem
frames 30
tap Recycle
frames 5
print view Inventory
expect state Recycle
expect button Select = interactable
expect button Disassemble = locked
save
EOF2
run "equip and upgrade" 0 "$dir/equip.txt"

cat >"$dir/kept.txt" <<'EOF2'
frames 60
print stats
expect dps 618.5284
open Inventory
frames 30
print view Inventory
expect Weapon.Item.text Level = "6<size=60%><color=#7DD8FF>LVL"
expect state Recycle
EOF2
run "after a restart" 0 "$dir/kept.txt"

cat >"$dir/slots.txt" <<'EOF2'
frames 60
print slots
expect Gloves locked; Boots locked; Armor locked
reward slots Gloves
expect unlocked the Gloves slots
frames 30
print slots
expect Gloves unlocked to present; Boots locked; Armor locked
print view ItemSlotUnlockView
expect text Title = "Gloves slot unlocked!"
expect image SlotIcon = "UI/Icons/All/Gloves_3"
tap Continue
frames 2
print popups
expect shown: PopUp
frames 300
give Money 25
unlock gunsmith
frames 30
reward slots Boots
frames 30
tap Continue
frames 30
print windows
expect windows (top first): Inventory
print slots
expect Gloves unlocked; Boots unlocked; Armor locked
EOF2
run "slots" 0 "$dir/slots.txt"
echo "PASS"
