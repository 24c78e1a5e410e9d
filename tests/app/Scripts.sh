#!/usr/bin/env bash
# Debug console scripts against the real game: a script that passes exits 0; a bad line stops the run
# with exit 3, names the line and its number, and the game still saves whole on its way out. The same
# lines read from standard input with --console.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0

fail() {
    echo "FAIL: $1"
    cat "$dir/out"
    failures=$((failures + 1))
}

play() {  # name, exit code, text the output must hold, then the options
    local name="$1" code="$2" text="$3"
    shift 3
    timeout 60 "$orvane" --headless --fast --data-dir "${data:-$dir/data}" "$@" >"$dir/out" 2>&1 </dev/null
    local rc=$?
    [ "$rc" -eq "$code" ] || fail "$name: exit $rc, not $code"
    grep -qF -- "$text" "$dir/out" || fail "$name: no \"$text\" in the output"
}

printf '# the game runs, saves and checks what it said\nframes 10\n\nwait 0.5\nsave\nexpect saved\nquit\nfly\n' >"$dir/pass.txt"
play "passing script" 0 "orvane: saved to" --script "$dir/pass.txt"

printf 'frames 2\nsave\nfly away\nquit\n' >"$dir/bad.txt"
play "unknown command" 3 "$dir/bad.txt:3: unknown command 'fly'" --script "$dir/bad.txt"
grep -qF "orvane: saved to" "$dir/out" || fail "unknown command: the game did not save on its way out"

printf 'save\nexpect nothing like this\n' >"$dir/expect.txt"
play "failed expect" 3 "$dir/expect.txt:2: expected 'nothing like this'" --script "$dir/expect.txt"

# The intro talked through, so that the loaded save below opens with the heads-up display alone.
{ cat "$here/TalkThroughTheIntro.txt"; echo "frames 60"; } >"$dir/intro.txt"
play "intro" 0 "skipping Intro" --script "$dir/intro.txt"

# Two windows over one another on a loaded save, both above the heads-up display that was open before
# the first line ran: the stack top first, a tap on the top one's close button, the stack again.
cat >"$dir/windows.txt" <<'EOF2'
open PopUp
open ABView
print windows
expect windows (top first): ABView 3, PopUp 2, HUD 1
print view ABView
expect button Close = interactable
tap Close
print windows
expect windows (top first): PopUp 2, HUD 1
close PopUp
print windows
expect windows (top first): HUD 1
EOF2
play "windows" 0 "tapped Close of ABView" --script "$dir/windows.txt"

printf 'open PopUp\ntap Close\n' >"$dir/notap.txt"
play "no such button" 3 "$dir/notap.txt:2: the top window PopUp has no button Close" --script "$dir/notap.txt"

# Resources earned and paid from the console, kept by the save, and listed in the wallet window.
cat >"$dir/give.txt" <<'EOF2'
print resources
expect Money 0 *
expect Wood 0 *
give Money 150
expect gave 150 Money (now 150)
give Wood 2.5
pay Money 40
expect paid 40 Money (now 110)
pay Wood 3
expect not paid: 3 Wood needed, 2.5 held
print resources
expect Money 110
expect Wood 2.5
expect Hard 0 *
open WalletView
print view WalletView
expect Items[1]: text Value = "2.5"
EOF2
play "resources" 0 "opened WalletView" --script "$dir/give.txt"
printf 'print resources\nexpect Money 110\nexpect Wood 2.5\n' >"$dir/kept.txt"
play "resources kept" 0 "  Wood 2.5" --script "$dir/kept.txt"
printf 'give Gold 1\n' >"$dir/nogold.txt"
play "unknown resource" 3 "$dir/nogold.txt:1: 'Gold' is no resource (the resources: Money, " --script "$dir/nogold.txt"
printf 'give Money -5\n' >"$dir/negative.txt"
play "negative amount" 3 "$dir/negative.txt:1: '-5' is no positive amount" --script "$dir/negative.txt"
# Amounts stop at the largest finite one, saved and loaded as such (in a data folder of their own); help lists every command with its
# arguments; a line that is refused says what it would take.
cat >"$dir/limits.txt" <<'EOF2'
give Hard 1e308
give Hard 1e308
expect (now 1.8E+308)
save
help
expect give item KEY RARITY LEVEL: gives a new item and prints its uid
expect print items: lists the owned items
expect  wait SECONDS:
EOF2
data="$dir/largest" play "largest amount" 0 "  help: lists every command with its arguments" --script "$dir/limits.txt"
grep -qi "infinity" "$dir/out" && fail "largest amount: an amount went infinite"
printf 'print resources\nexpect Hard 1.8E+308\ngive Hard -1\n' >"$dir/keptlargest.txt"
data="$dir/largest" play "largest amount kept" 3 "keptlargest.txt:3: '-1' is no positive amount" --script "$dir/keptlargest.txt"
printf 'print\n' >"$dir/print.txt"
play "print alone" 3 "print.txt:1: unknown command 'print' (the commands that start with it: 'print ads', 'print aim', 'print badges', " --script "$dir/print.txt"
printf 'frames 9223372036854775807\n' >"$dir/frames.txt"
play "frames past the counter" 3 "frames.txt:1: frames takes a whole number from 0 to 2147483647, not '9223372036854775807'" --script "$dir/frames.txt"

# A reward is granted at once and its pop-up waits its turn in the queue, then shows.
cat >"$dir/reward.txt" <<'EOF2'
reward Money 5
expect rewarded 5 Money (now 115)
frames 30
print popups
expect shown: Rewards
EOF2
play "reward" 0 "shown: Rewards" --script "$dir/reward.txt"
printf 'reward Gold 1\n' >"$dir/rewardgold.txt"
play "unknown reward" 3 "$dir/rewardgold.txt:1: 'Gold' is no resource" --script "$dir/rewardgold.txt"

# The city around the camera's view: the district under it switches on, the one left behind off.
cat >"$dir/city.txt" <<'EOF2'
frames 2
print location
expect current district: Downtown
teleport 95 95
frames 2
print location
expect current district: Docks
expect active districts: Docks
expect placed: resources 6, businesses 2
EOF2
play "city" 0 "teleported the player to 95 95" --script "$dir/city.txt"
printf 'teleport here 0\n' >"$dir/noplace.txt"
play "bad coordinate" 3 "$dir/noplace.txt:1: 'here' is no coordinate" --script "$dir/noplace.txt"

# An item kind's modifiers, next price and maximum level at any tier and level.
cat >"$dir/item.txt" <<'EOF2'
print item New_Knuckles 0 4
expect Damage (Damage Flat) 4
expect Damage Mult (Damage PercentMult) -5
expect Attack Rate (AttackRate Base) 0.88
expect next level: SharpeningStone 12, Money 10
expect max level: 5
print item New_Knuckles 0 5
expect next level: none
print item Sneakers_2 4 1
expect Speed (Speed Flat) 60
EOF2
play "item" 0 "max level: 40" --script "$dir/item.txt"
# Numbers come as the game shows them, without the digits of their binary fractions.
grep -v '^\[' "$dir/out" | grep -E '[0-9]\.[0-9]{6,}' && fail "item: a number printed with its binary noise"
printf 'print item Old_Gun 1 1\n' >"$dir/noitem.txt"
play "unknown item" 3 "$dir/noitem.txt:1: 'Old_Gun' is no item (the items: New_Knuckles, New_BaseballBat," --script "$dir/noitem.txt"

# A weapon modification's modifiers, next price and maximum level at any rarity and level; the debug
# switches start at their released defaults.
cat >"$dir/mod.txt" <<'EOF2'
print mod Magazine_2 2 1
expect Weapon (Damage) 1.1
expect Items (AttackRate) -15
expect next level: HeistToken 26
expect max level: 40
print mod Scope_2 0 10
expect next level: none
print var ResMult
expect ResMult = 1
set player_invul true
print var player_invul
expect player_invul = true
EOF2
play "mod" 0 "max level: 10" --script "$dir/mod.txt"
printf 'print mod Bayonet_1 1 1\n' >"$dir/nomod.txt"
play "unknown mod" 3 "$dir/nomod.txt:1: 'Bayonet_1' is no weapon modification" --script "$dir/nomod.txt"

# The save left by the failed runs is whole: the next run loads it.
printf 'frames 1\n' >"$dir/one.txt"
play "after a failed run" 0 "the save was loaded" --script "$dir/one.txt"

play "missing script" 2 "cannot start" --script "$dir/none.txt"

# A reminder scheduled by an earlier run is still pending, read from the notification journal.
cat >"$dir/data/notifications.json" <<'EOF2'
{"groups": [], "channels": [], "pending": [{"id": 7, "channel": "RESOURCE_PUSH", "title": "Free pack",
 "text": "Take it", "fireTicks": 662065056000000000}]}
EOF2
printf 'print notifications\nexpect RESOURCE_PUSH 7 2099-01-01T00:00:00.000Z "Free pack" "Take it"\n' >"$dir/push.txt"
play "pending notifications" 0 'RESOURCE_PUSH 7 2099-01-01T00:00:00.000Z' --script "$dir/push.txt"

# A cutscene asked for from the console plays, a long hold's skip ends it, and the save remembers it
# as shown, so asking again plays nothing.
cat >"$dir/cutscene.txt" <<'EOF2'
play cutscene Ghost
frames 2
print cutscenes
expect Ghost showing
skip cutscene
expect Ghost
frames 3
print cutscenes
expect Ghost shown
EOF2
timeout 60 "$orvane" --headless --fast --data-dir "$dir/cutscenes" --script "$dir/cutscene.txt" >"$dir/out" 2>&1 </dev/null
rc=$?
[ "$rc" -eq 0 ] || fail "cutscene: exit $rc, not 0"
printf 'play cutscene Ghost
frames 2
print cutscenes
expect Ghost shown
play cutscene Nowhere
' >"$dir/again.txt"
timeout 60 "$orvane" --headless --fast --data-dir "$dir/cutscenes" --script "$dir/again.txt" >"$dir/out" 2>&1 </dev/null
rc=$?
[ "$rc" -eq 3 ] || fail "cutscene again: exit $rc, not 3"
grep -qF "$dir/again.txt:5: 'Nowhere' is no cutscene" "$dir/out" || fail "cutscene again: the shown cutscene or the unknown key"

timeout 60 "$orvane" --headless --fast --data-dir "$dir/data" --console >"$dir/out" 2>&1 <<<$'frames 3\nwait 2x\n'
rc=$?
[ "$rc" -eq 3 ] || fail "console: exit $rc, not 3"
grep -qF "stdin:2: wait takes a number of seconds of 0 or more, not '2x'" "$dir/out" || fail "console: no line named"

# The heads-up display with its currencies; its settings button opens the settings window, whose
# switches, language list and restore button are driven as the player would.
cat >"$dir/hud.txt" <<'EOF2'
give Hard 1500
open HUD
print hud
expect Resources[2]: text Value = "1.5K"
expect Mansion: state Inactive
tap Settings
print windows
expect windows (top first): SettingsView 2, HUD 1
tap inner Sound ItemAction
print view SettingsView
expect Sound: state Inactive
expect Music: state Active
print sounds
expect Music clip Music/Background playing looping volume 0.50
tap inner Music ItemAction
print sounds
expect Music clip Music/Background playing looping volume 0.00
choose Language 1
expect chose 1 "Deutsch" of SettingsView
tap Restore
print windows
expect windows (top first): RestoredView 3, SettingsView 2, HUD 1
EOF2
play "hud and settings" 0 "tapped Restore of SettingsView" --script "$dir/hud.txt"
# The music switched off stays unheard when the game starts again.
printf 'open HUD\nopen SettingsView\nprint view SettingsView\nexpect Sound: state Inactive\nexpect Music: state Inactive\nexpect dropdown Language = 1 "Deutsch"\nprint sounds\nexpect Music clip Music/Background playing looping volume 0.00\n' >"$dir/kept-settings.txt"
play "settings kept" 0 "Sound: state Inactive" --script "$dir/kept-settings.txt"

[ "$failures" -eq 0 ] || exit 1
echo "all script cases passed"
