#!/usr/bin/env bash
# Rewarded ads and special offers against the real game: the heads-up display offers an ad's money, the
# local stand-in counts the ad down and pays, and the payout is in the save at the next start; an ad
# told to fail pays nothing; reaching a district shows its offer with its timer on the display, and the
# offer bought at the local store grants its rewards and ends.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/watch.txt"
ads income Money 10
wait 31
print hud
expect Reward: state Active
expect Reward.text Value = "1.5K"
tap inner Reward ItemAction
frames 5
print view AdView
expect text Timer = "3"
wait 4
print windows
expect Rewards
print ads
expect watched 1
quit
EOF2
run "watch" 0 "$dir/watch.txt"

cat >"$dir/after.txt" <<'EOF2'
frames 30
print resources
expect Money 1.5K
print ads
expect watched 1
EOF2
run "after a restart" 0 "$dir/after.txt"

rm -rf "$dir/data"
{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/fail.txt"
ads income Money 10
wait 31
ads fail-next
tap inner Reward ItemAction
wait 4
print windows
expect windows (top first): HUD
print ads
expect watched 0
print resources
expect Money 0
EOF2
run "fail-next" 0 "$dir/fail.txt"

rm -rf "$dir/data"

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/offer.txt"
print hud
expect SpecialOffer: state Inactive
offers district 2
frames 2
print hud
expect SpecialOffer: state Active
expect SpecialOffer.text Timer = "2 d 0 h"
expect SpecialOffer.Weapon.image Icon = "UI/Icons/All/Shotgun_New"
print offers
expect SpecialOffer1 "DISTRICT II OFFER" com.orvanegame.specialoffer1 active, 172800 s left
wait 2
store approve com.orvanegame.specialoffer1
frames 5
print offers
expect none active
print resources
expect SharpeningStone 30
print items
expect New_Shotgun
expect BodyArmor
print store
expect purchases 1
expect offers: none active
EOF2
run "offer" 0 "$dir/offer.txt"

# A store pack paid by watching: the store's ad pack plays the game's rewarded ad and pays once it ends.
rm -rf "$dir/data"
{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/pack.txt"
wait 2
store buy heist_ticket_1
frames 5
print view AdView
expect text Timer = "3"
wait 4
print resources
expect HeistTicket 1
print store
expect heist_ticket_1 1 HeistTicket: ad, 1/2 watched
EOF2
run "ad pack" 0 "$dir/pack.txt"
echo "ok"
