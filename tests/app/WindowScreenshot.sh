#!/usr/bin/env bash
# The game in its window on a virtual display: a scripted run writes a screenshot once the loading is
# over, and its regions are looked at, never its exact pixels: the loading window's title is gone, the
# character the camera follows stands in the middle (the warm colours of its body), the sky is not one
# colour, the display's currency icons are pictures, a building shows its locked and its unlocked
# dressing, the weapon the character is given is in its hands, the bike is ridden, and the program still
# saves and exits 0.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
regions="$2"
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: Xvfb is not installed (scripts/deps.sh installs it)"
    exit 77
fi
dir="$(mktemp -d)"
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT

# A display number nobody holds; another server may take it between the look and the start, so a
# server that dies at once makes the next number be tried.
display=""
for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$xvfb" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
        display=":$n"
        break
    fi
    wait "$xvfb" 2>/dev/null
    xvfb=""
done
if [ -z "$display" ]; then
    echo "FAIL: no virtual display could be started"
    cat "$dir/xvfb.log"
    exit 1
fi

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/look.txt"
frames 60
# the world and the heads-up display, a second after the intro
frames 60
EOF2
# Under the address sanitizer the leak check is off for this one run: the desktop bus and the X
# libraries that SDL loads (and unloads at exit) keep a few hundred bytes for good, beyond our reach.
# The same program's own allocations are checked by every headless test.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" DISPLAY="$display" timeout 60 "$orvane" --fast --verbose --data-dir "$dir/data" --script "$dir/look.txt" \
    --screenshot "$dir/shot.png" >"$dir/out" 2>&1 </dev/null
rc=$?
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}
[ "$rc" -eq 0 ] || fail "exit $rc, not 0"
grep -qF "orvane: screenshot written to $dir/shot.png" "$dir/out" || fail "no screenshot written"
grep -qF "orvane: saved to" "$dir/out" || fail "the game did not save on its way out"
if grep -qF "running headless" "$dir/out"; then fail "the window did not open"; fi
# A virtual display has no graphics hardware: its GL draws on the CPU, which presents dearer than SDL's
# own software renderer.
grep -qF "orvane: the window's renderer: software" "$dir/out" || fail "the window is not presented in software"
# Without a sound card the sound library's own complaints go to the log, not raw onto stderr.
if grep -q "^ALSA lib" "$dir/out"; then fail "ALSA's errors reach stderr raw"; fi
[ "$failures" -eq 0 ] || { cat "$dir/out"; exit 1; }

# Title band, the middle, top strip, bottom strip, the whole picture, and the ground right of the spawn.
"$regions" "$dir/shot.png" 0.3 0.28 0.7 0.45 0.46 0.44 0.54 0.56 0 0 1 0.08 0 0.92 1 1 0 0 1 1 \
    0.55 0.38 0.85 0.62 >"$dir/regions" ||
    fail "unreadable picture"
cat "$dir/regions"
read -r _ width height < <(grep '^size' "$dir/regions")
[ "$width" -ge 640 ] && [ "$height" -ge 360 ] || fail "a picture of $width x $height"
field() {  # region number (1-based), field name
    grep '^region' "$dir/regions" | sed -n "${1}p" | awk -v name="$2" '{ for (i = 1; i < NF; i++) if ($i == name) print $(i + 1) }'
}
# The loading title's gold fills thousands of pixels; the city's lamps and benches a few dozen.
[ "$(field 1 warm)" -le 1000 ] || fail "the title band holds $(field 1 warm) warm pixels: the loading window is still up"
[ "$(field 2 warm)" -ge 200 ] || fail "the middle holds $(field 2 warm) warm pixels: no character in view"
# The heads-up display's currency counters and its warm wallet button along the top.
[ "$(field 3 colours)" -ge 100 ] || fail "the top strip holds $(field 3 colours) colours: no heads-up display"
[ "$(field 3 warm)" -ge 500 ] || fail "the top strip holds $(field 3 warm) warm pixels: no wallet button"
[ "$(field 5 colours)" -ge 30 ] || fail "the whole picture holds $(field 5 colours) colours"
# Street, pavement and a block's lot, not one plane of grass.
[ "$(field 6 main)" -ge 3 ] || fail "the ground shows $(field 6 main) colours, not streets and blocks"

[ "$failures" -eq 0 ] || exit 1

# The currency counters' icons (Money, ItemToken, Hard) are pictures: the placeholder's rounded square
# with the key's initials holds under 80 colours there, an image without a sprite one.
"$regions" "$dir/shot.png" 0.026 0.036 0.058 0.087 0.193 0.036 0.226 0.087 0.364 0.036 0.39 0.087 >"$dir/regions" ||
    fail "unreadable picture"
cat "$dir/regions"
icon=1
for currency in Money ItemToken Hard; do
    [ "$(field $icon colours)" -ge 120 ] || fail "the $currency icon holds $(field $icon colours) colours: no picture"
    icon=$((icon + 1))
done

[ "$failures" -eq 0 ] || exit 1

# The same save again (the intro shown): the wallet open over the display, with the money just given.
printf 'give Money 1500\ngive Wood 20\nopen WalletView\nframes 60\n' >"$dir/wallet.txt"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" DISPLAY="$display" timeout 60 "$orvane" --fast --data-dir "$dir/data" --script "$dir/wallet.txt" \
    --screenshot "$dir/wallet.png" >"$dir/out" 2>&1 </dev/null
rc=$?
[ "$rc" -eq 0 ] || { cat "$dir/out"; fail "wallet: exit $rc, not 0"; }
# Its warm title, and the rows of the two resources with their icons.
"$regions" "$dir/wallet.png" 0.4 0.1 0.6 0.2 0.18 0.27 0.6 0.42 >"$dir/regions" || fail "wallet: unreadable picture"
cat "$dir/regions"
[ "$(field 1 warm)" -ge 500 ] || fail "wallet: the title band holds $(field 1 warm) warm pixels: no wallet title"
[ "$(field 2 colours)" -ge 150 ] || fail "wallet: the rows hold $(field 2 colours) colours: no resource rows"

[ "$failures" -eq 0 ] || exit 1

# A reward granted from the console through the game's reward flow: its pop-up over the world, with
# the warm title, the reward's tile and the warm collect button, on a plain panel that hides the world.
printf 'reward Money 500\nframes 60\n' >"$dir/reward.txt"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" DISPLAY="$display" timeout 60 "$orvane" --fast --data-dir "$dir/data" --script "$dir/reward.txt" \
    --screenshot "$dir/reward.png" >"$dir/out" 2>&1 </dev/null
rc=$?
[ "$rc" -eq 0 ] || { cat "$dir/out"; fail "reward: exit $rc, not 0"; }
grep -qF "rewarded 500 Money" "$dir/out" || fail "reward: not granted"
"$regions" "$dir/reward.png" 0.38 0.12 0.62 0.2 0.14 0.28 0.27 0.55 0.39 0.77 0.61 0.87 0.3 0.3 0.7 0.7 >"$dir/regions" ||
    fail "reward: unreadable picture"
cat "$dir/regions"
[ "$(field 1 warm)" -ge 1000 ] || fail "reward: the title band holds $(field 1 warm) warm pixels: no pop-up title"
[ "$(field 2 colours)" -ge 100 ] || fail "reward: the tile holds $(field 2 colours) colours: no reward shown"
[ "$(field 3 warm)" -ge 5000 ] || fail "reward: the button holds $(field 3 warm) warm pixels: no collect button"
[ "$(field 4 warm)" -le 100 ] || fail "reward: the middle holds $(field 4 warm) warm pixels: the world shows through"

[ "$failures" -eq 0 ] || exit 1

# One window on the loaded save: its script's lines, then its picture's regions; NAME SCRIPT REGIONS...
look() {
    local name="$1" lines="$2" data="${DATA:-$dir/data}"
    shift 2
    printf '%b' "$lines" >"$dir/$name.txt"
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" DISPLAY="$display" timeout 60 "$orvane" --fast ${SEED:+--seed "$SEED"} --data-dir "$data" \
        --script "$dir/$name.txt" --screenshot "$dir/$name.png" >"$dir/out" 2>&1 </dev/null
    local rc=$?
    [ "$rc" -eq 0 ] || { cat "$dir/out"; fail "$name: exit $rc, not 0"; }
    "$regions" "$dir/$name.png" "$@" >"$dir/regions" || fail "$name: unreadable picture"
    cat "$dir/regions"
}
mean() {  # region number (1-based), channel (1 red, 2 green, 3 blue): that channel of its mean colour
    grep '^region' "$dir/regions" | sed -n "${1}p" | awk -v c="$2" '{ for (i = 1; i < NF; i++) if ($i == "mean") print $(i + c) }'
}

# The quests window: its warm title at the top of the panel and its warm Close button, with its caption.
look quests 'open Quests\nframes 30\n' 0.4 0.12 0.6 0.2 0.4 0.76 0.6 0.85
[ "$(field 1 warm)" -ge 1000 ] || fail "quests: the title band holds $(field 1 warm) warm pixels: no title"
[ "$(field 2 warm)" -ge 10000 ] || fail "quests: $(field 2 warm) warm pixels where Close stands"
[ "$(field 2 colours)" -ge 50 ] || fail "quests: the Close button holds $(field 2 colours) colours: no caption"

# The store with gems to spend: its warm title, the money packs' warm buttons in a row under the
# currency counters, and the six gem packs' pictures below them.
look store 'frames 10\ngive Hard 600\nopen StoreView\nframes 30\n' 0.4 0.03 0.6 0.1 0.15 0.34 0.66 0.365 0.15 0.42 0.93 0.48
grep -qF "opened StoreView" "$dir/out" || fail "store: not opened"
[ "$(field 1 warm)" -ge 800 ] || fail "store: the title band holds $(field 1 warm) warm pixels: no title"
[ "$(field 2 warm)" -ge 6000 ] || fail "store: $(field 2 warm) warm pixels where the money packs' buttons stand"
[ "$(field 3 colours)" -ge 500 ] || fail "store: the gem row holds $(field 3 colours) colours: no pack pictures"

# The gym's window on its basic tab: six training rows one under another, each with its warm buy button.
look training 'frames 10\nopen Training\nframes 30\n' 0.45 0.24 0.59 0.81 0.09 0.24 0.44 0.81
[ "$(field 1 warm)" -ge 20000 ] || fail "training: $(field 1 warm) warm pixels where the rows' buy buttons stand"
[ "$(field 2 colours)" -ge 100 ] || fail "training: the rows hold $(field 2 colours) colours: no lines shown"

# The inventory with two items: its warm title, the two item cells' pictures at the head of the grid,
# and the character's preview (its warm shirt) between the equipment slots.
look inventory 'frames 10\ngive item New_Pistol 2 5\ngive item Sneakers 1 2\nopen Inventory\nframes 30\n' 0.4 0.05 0.6 0.11 0.47 0.25 0.64 0.39 0.2 0.3 0.26 0.45
grep -qF "opened Inventory" "$dir/out" || fail "inventory: not opened"
[ "$(field 1 warm)" -ge 1000 ] || fail "inventory: the title band holds $(field 1 warm) warm pixels: no title"
[ "$(field 2 colours)" -ge 100 ] || fail "inventory: the grid's head holds $(field 2 colours) colours: no items shown"
[ "$(field 3 warm)" -ge 1500 ] || fail "inventory: $(field 3 warm) warm pixels in the preview: no character"

# The item window over it for the first item: its picture, its stat rows and the warm upgrade button.
look item 'open Inventory\nframes 30\ntap item Inventory 0 ItemAction\nframes 30\n' 0.16 0.1 0.31 0.38 0.35 0.16 0.66 0.46 0.35 0.81 0.5 0.9
grep -qF "tapped ItemAction of Inventory[0] of Inventory" "$dir/out" || fail "item: not tapped"
[ "$(field 1 colours)" -ge 50 ] || fail "item: the card holds $(field 1 colours) colours: no picture"
[ "$(field 2 colours)" -ge 50 ] || fail "item: the rows hold $(field 2 colours) colours: no stats shown"
[ "$(field 3 warm)" -ge 3000 ] || fail "item: $(field 3 warm) warm pixels where the upgrade button stands"

# The crew window on a save of its own, opened from the HUD once the house stands at level 2, with two
# companions equipped: the preview shows a figure on the first stand point and none on the third, the
# list of companions fills its grid, and the third slot offers its warm buy button.
cp -r "$dir/data" "$dir/crewdata"
DATA="$dir/crewdata" look crew 'give Money 100000\ngive Wood 1800\nrenovate house\nrenovate house\nwait 3\ntap ItemAction\nwait 3\ntap ItemAction\nwait 3\ngive companion Corvin 5\ngive companion Sam 3\nequip companion Corvin 0\nequip companion Sam 1\ntap Companions\nframes 30\n' \
    0.09 0.3 0.2 0.5 0.39 0.3 0.49 0.5 0.55 0.18 0.95 0.86 0.39 0.75 0.51 0.82
grep -qF "tapped Companions of HUD" "$dir/out" || fail "crew: not opened from the HUD"
[ "$(field 1 colours)" -ge 100 ] || fail "crew: the first stand point holds $(field 1 colours) colours: no companion shown"
[ "$(field 2 colours)" -le 5 ] || fail "crew: the empty third stand point holds $(field 2 colours) colours: a figure there"
[ "$(field 3 colours)" -ge 1000 ] || fail "crew: the list holds $(field 3 colours) colours: no companions shown"
[ "$(field 4 warm)" -ge 3000 ] || fail "crew: $(field 4 warm) warm pixels where the third slot's buy button stands"

# The A/B window: its header, its red close cross in the corner and the rows' titles inside the panel.
look ab 'open ABView\nframes 30\n' 0.4 0.05 0.6 0.13 0.83 0.05 0.88 0.14 0.14 0.22 0.45 0.9
[ "$(field 1 warm)" -ge 1000 ] || fail "a/b: the header band holds $(field 1 warm) warm pixels: no header"
[ "$(field 2 warm)" -ge 2000 ] || fail "a/b: $(field 2 warm) warm pixels where the close cross stands"
[ "$(field 3 colours)" -ge 100 ] || fail "a/b: the rows hold $(field 3 colours) colours: no titles"

# The coffee shop's window: its warm title, its red close cross and its ninety rows of icons, titles
# and prices filling the panel.
look coffee 'open EliteTraining\nframes 30\n' 0.4 0.01 0.6 0.08 0.95 0.01 0.99 0.08 0.02 0.1 0.98 0.97
[ "$(field 1 warm)" -ge 1000 ] || fail "coffee: the title band holds $(field 1 warm) warm pixels: no title"
[ "$(field 2 warm)" -ge 1000 ] || fail "coffee: $(field 2 warm) warm pixels where the close cross stands"
[ "$(field 3 colours)" -ge 300 ] || fail "coffee: the rows hold $(field 3 colours) colours: no upgrades shown"

# The gun smith's counter once bought: its warm title, the road map's sixteen coloured weapon cells and
# the two warm roll buttons with their prices.
look gunsmith 'give Money 25\nunlock gunsmith\nopen GunSmithView\nframes 30\n' 0.4 0.06 0.6 0.14 \
    0.08 0.16 0.92 0.5 0.57 0.6 0.85 0.73
grep -qF "the gun smith is unlocked at tier 1" "$dir/out" || fail "gunsmith: not unlocked"
[ "$(field 1 warm)" -ge 1000 ] || fail "gunsmith: the title band holds $(field 1 warm) warm pixels: no title"
[ "$(field 2 colours)" -ge 300 ] || fail "gunsmith: the road map holds $(field 2 colours) colours: no weapons shown"
[ "$(field 3 warm)" -ge 20000 ] || fail "gunsmith: $(field 3 warm) warm pixels where the roll buttons stand"

# The message pop-up a tap on the locked gym shows: a whole band across the middle, with its text.
look gym 'tap inner Gym ItemAction\nframes 20\n' 0.25 0.46 0.75 0.54 0.3 0.375 0.7 0.42
grep -qF "tapped Gym ItemAction of HUD" "$dir/out" || fail "gym: not tapped"
[ "$(field 1 colours)" -ge 100 ] || fail "gym: the middle holds $(field 1 colours) colours: no message"
[ "$(field 2 colours)" -le 5 ] || fail "gym: $(field 2 colours) colours above the message: no band over the world"

# The dormant gym's exercise HUD, through the testers' visit, after one perfect repeat: the bar with its
# four zones and the pointer, the repeats row with its points, the energy bar's warm fill of what is
# left, the golden quality pop-up and the red stop button.
look gymhud 'gym start\nframes 30\ngym tap\nframes 30\ngym tap\nframes 20\n' 0.16 0.665 0.84 0.725 \
    0.27 0.555 0.73 0.61 0.045 0.06 0.23 0.105 0.4 0.79 0.6 0.87 0.42 0.41 0.58 0.5
grep -qF "quality 1" "$dir/out" || fail "gymhud: no perfect repeat lifted"
[ "$(field 1 main)" -ge 4 ] || fail "gymhud: the bar shows $(field 1 main) colours: no zones"
[ "$(field 2 colours)" -ge 100 ] || fail "gymhud: the repeats row holds $(field 2 colours) colours: no points"
[ "$(field 3 warm)" -ge 3000 ] || fail "gymhud: $(field 3 warm) warm pixels in the energy bar: no fill"
[ "$(field 4 warm)" -ge 5000 ] && [ "$(mean 4 1)" -gt 150 ] ||
    fail "gymhud: $(field 4 warm) warm pixels of mean red $(mean 4 1) where the stop button stands"
[ "$(field 5 warm)" -ge 1000 ] || fail "gymhud: $(field 5 warm) warm pixels: no quality pop-up"

# The same pop-up opened by hand: the band's plain panel across the middle (bluer than the grass below
# it), not at the foot of the screen.
look popup 'open PopUp\nframes 30\n' 0.3 0.58 0.7 0.64 0.3 0.46 0.7 0.54
[ "$(field 1 colours)" -le 5 ] && [ "$(mean 1 3)" -gt "$(mean 1 2)" ] ||
    fail "popup: $(field 1 colours) colours of mean green $(mean 1 2), blue $(mean 1 3): no band there"
[ "$(field 2 colours)" -ge 10 ] || fail "popup: the band holds $(field 2 colours) colours: no placeholder text"

# The focus band with its warm OK button, and the merge window's slot in the middle of the dimming.
look focus 'open Focus\nframes 30\n' 0.4 0.31 0.6 0.4
[ "$(field 1 warm)" -ge 10000 ] || fail "focus: $(field 1 warm) warm pixels where OK stands"
# The slot unlock window: its warm title over the three example gloves' pictures.
look slotunlock 'reward slots Gloves\nframes 30\n' 0.3 0.18 0.7 0.26 0.28 0.33 0.72 0.61
[ "$(field 1 warm)" -ge 800 ] || fail "slotunlock: the title band holds $(field 1 warm) warm pixels: no title"
[ "$(field 2 colours)" -ge 200 ] || fail "slotunlock: the examples hold $(field 2 colours) colours: no pictures"
# The rate-us prompt: its five yellow stars in a row across the panel.
look rateus 'open RateUs\nframes 30\n' 0.27 0.31 0.73 0.47
[ "$(field 1 warm)" -ge 5000 ] || fail "rateus: $(field 1 warm) warm pixels where the stars stand"
look merge 'open MergeReward\nframes 30\n' 0.45 0.4 0.55 0.6
[ "$(field 1 colours)" -le 3 ] && [ "$(mean 1 3)" -ge 55 ] ||
    fail "merge: the middle holds $(field 1 colours) colours of blue $(mean 1 3): no slot"

# The Woodmill's window: its warm name at the top, the warm Restock and Collect buttons at the bottom
# left and the warm buy buttons of the three upgrade lines down the right.
look business 'give Money 1000\nopen business Woodmill\nframes 30\n' 0.42 0.06 0.58 0.14 0.06 0.78 0.44 0.87 \
    0.8 0.19 0.94 0.53
[ "$(field 1 warm)" -ge 1000 ] || fail "business: the title band holds $(field 1 warm) warm pixels: no name"
[ "$(field 2 warm)" -ge 15000 ] || fail "business: $(field 2 warm) warm pixels where Restock and Collect stand"
[ "$(field 3 warm)" -ge 15000 ] || fail "business: $(field 3 warm) warm pixels where the upgrade lines stand"

# An ad's money on offer at the foot of the display, and a district's offer with its three rewards
# (its window, which the offer opens over the display, closed first).
look adoffer 'ads income Money 10\noffers district 2\nwait 31\nclose SpecialOfferView\nframes 30\n' 0.42 0.76 0.52 0.91 0.77 0.63 0.98 0.74
[ "$(field 1 colours)" -ge 100 ] || fail "ad offer: the button holds $(field 1 colours) colours: no offer shown"
[ "$(field 2 colours)" -ge 100 ] || fail "special offer: $(field 2 colours) colours where its rewards stand"
# The local ad's countdown: its warm title, the seconds left in the middle and the warm Skip button.
look ad 'ads income Money 10\nwait 31\nclose SpecialOfferView\nframes 30\ntap inner Reward ItemAction\nframes 20\n' 0.36 0.27 0.64 0.34 \
    0.46 0.41 0.54 0.56 0.39 0.66 0.61 0.76
grep -qF "tapped Reward ItemAction of HUD" "$dir/out" || fail "ad: the offer not tapped"
[ "$(field 1 warm)" -ge 1000 ] || fail "ad: the title band holds $(field 1 warm) warm pixels: no title"
[ "$(field 2 colours)" -ge 10 ] || fail "ad: the middle holds $(field 2 colours) colours: no countdown"
[ "$(field 3 warm)" -ge 10000 ] || fail "ad: $(field 3 warm) warm pixels where Skip stands"

# A first start's dialogue: Skip is offered while the phrase types; a tap writes it out and brings the
# warm Next in its place.
DATA="$dir/first" look typing 'frames 40\n' 0.73 0.79 0.94 0.9
[ "$(field 1 warm)" -le 100 ] && [ "$(field 1 colours)" -ge 50 ] ||
    fail "dialogue: the corner holds $(field 1 colours) colours, $(field 1 warm) warm: no Skip button"
DATA="$dir/second" look skipped 'frames 40\ntap Skip\nframes 2\n' 0.73 0.79 0.94 0.9
grep -qF "tapped Skip of Dialogue" "$dir/out" || fail "dialogue: Skip not tapped"
[ "$(field 1 warm)" -ge 10000 ] || fail "dialogue: $(field 1 warm) warm pixels in the corner after Skip: no Next"

# The character walked by the movement stick, as the keys move it: the camera follows, so it stands in
# the middle with its green health bar over it, and the green spawn marker it left is now below and left.
look walk 'move 6 -4\nframes 20\n' 0.45 0.44 0.55 0.455 0.465 0.545 0.485 0.575
[ "$(mean 1 2)" -ge 180 ] && [ "$(mean 1 1)" -le 120 ] || fail "walk: no green health bar over the character"
[ "$(mean 2 2)" -ge 150 ] && [ "$(mean 2 1)" -le 100 ] || fail "walk: the spawn marker is not where the character left it"

# A flamethrower equipped from the console as the character walks on: its orange tank and barrel in
# the raised hand stand out beside the body (standing, the health bar hides what the hand holds), and the
# display's weapon slot shows its picture. Bare hands there show the street and the shirt alone.
look weapon 'give item New_Flamethrower Common 1\nequip last\nmove 6 -4\nframes 20\n' 0.512 0.465 0.535 0.49 \
    0.535 0.76 0.625 0.92
grep -qF "equipped New_Flamethrower" "$dir/out" || fail "weapon: not equipped"
[ "$(field 1 colours)" -ge 9 ] || fail "weapon: $(field 1 colours) colours by the hand: no weapon held"
[ "$(field 2 colours)" -ge 100 ] || fail "weapon: the weapon slot holds $(field 2 colours) colours: no icon"

# In the car: the camera follows the blue car in the middle (no warm character there), the brown
# sparrows of the flock beside the street sit on their perches, and the display's drive slot offers the
# way out with its car icon.
look car 'enter car\nframes 60\n' 0.48 0.46 0.52 0.56 0.345 0.47 0.42 0.54 0.7 0.73 0.78 0.87
grep -qF "getting into the car at 2 -18.5" "$dir/out" || fail "car: the player did not get in"
[ "$(field 1 warm)" -le 50 ] && [ "$(mean 1 3)" -gt $(($(mean 1 1) + 40)) ] ||
    fail "car: the middle holds $(field 1 warm) warm pixels, mean red $(mean 1 1), blue $(mean 1 3): no blue car"
[ "$(field 2 warm)" -ge 150 ] || fail "car: $(field 2 warm) warm pixels where the flock sits: no birds"
[ "$(field 3 colours)" -ge 200 ] || fail "car: the drive slot holds $(field 3 colours) colours: no way out shown"

# The merge window with items to merge: its warm title, the warm merge button under the recipe and the
# items' pictures in the list beside it.
look mergeview 'give item Hat Common 1\ngive item Hat Common 1\ngive item New_Uzi Rare 4\nopen ItemsMergeView\nframes 30\n' \
    0.4 0.08 0.6 0.17 0.1 0.75 0.34 0.86 0.4 0.2 0.75 0.33
grep -qF "opened ItemsMergeView" "$dir/out" || fail "mergeview: not opened"
[ "$(field 1 warm)" -ge 1000 ] || fail "mergeview: the title band holds $(field 1 warm) warm pixels: no title"
[ "$(field 2 warm)" -ge 10000 ] || fail "mergeview: $(field 2 warm) warm pixels where the merge button stands"
[ "$(field 3 colours)" -ge 100 ] || fail "mergeview: the list holds $(field 3 colours) colours: no items shown"

# The gun store's window: its warm title, the nine weapons' pictures and the warm roll buttons.
look gunstore 'open GunStoreView\nframes 30\n' 0.4 0.06 0.6 0.16 0.06 0.23 0.94 0.78 0.21 0.79 0.45 0.9
grep -qF "opened GunStoreView" "$dir/out" || fail "gunstore: not opened"
[ "$(field 1 warm)" -ge 1000 ] || fail "gunstore: the title band holds $(field 1 warm) warm pixels: no title"
[ "$(field 2 colours)" -ge 300 ] || fail "gunstore: the weapons hold $(field 2 colours) colours: no pictures"
[ "$(field 3 warm)" -ge 10000 ] || fail "gunstore: $(field 3 warm) warm pixels where the roll button stands"

# The locked workshop from the street before it: its unlock bar with the green buy button.
look workshop 'teleport 30 -3\nframes 60\n' 0.44 0.78 0.56 0.82
[ "$(mean 1 2)" -ge $(($(mean 1 1) + 50)) ] ||
    fail "workshop: mean red $(mean 1 1), green $(mean 1 2) where the buy button stands: no unlock bar"

# The locked Woodmill from the street before it: its unlock bar over the boarded-up building, the
# caption on its dark panel above the green buy button with the price.
look business 'teleport 80 3\nframes 60\n' 0.43 0.28 0.57 0.315 0.42 0.23 0.58 0.265
[ "$(mean 1 2)" -ge $(($(mean 1 1) + 50)) ] ||
    fail "business: mean red $(mean 1 1), green $(mean 1 2) where the buy button stands: no unlock bar"
[ "$(field 2 colours)" -ge 100 ] || fail "business: the caption band holds $(field 2 colours) colours: no caption"

# The pawn shop by the spawn, from the street in front of it: boarded up and grey while locked, in its
# warm colour with its sign and its bar over it once its business is unlocked (last: the unlock stays in
# the save). Both timed businesses are marked on the minimap, locked or not, by their green money marks:
# the pawn shop's in the middle, the bar's to the right.
look locked 'teleport -25 16\nframes 60\n' 0.45 0.64 0.52 0.8 0.888 0.285 0.908 0.307 0.955 0.322 0.975 0.342 \
    0.485 0.69 0.515 0.745
[ "$(field 1 warm)" -le 100 ] || fail "locked: the pawn shop holds $(field 1 warm) warm pixels: not dressed as locked"
for n in 2 3; do
    [ "$(mean $n 2)" -ge $(($(mean $n 1) + 20)) ] ||
        fail "locked: mean red $(mean $n 1), green $(mean $n 2) on the minimap: no business marker $n"
done
[ "$(mean 4 1)" -le 150 ] || fail "locked: mean red $(mean 4 1) where the bar would stand: a locked business has a bar"
look unlocked 'reward business PawnShop\nwait 3\ntap ItemAction\nwait 3\nclose SpecialOfferView\nframes 30\nclose RateUs\nteleport -25 16\nframes 60\n' 0.45 0.64 0.52 0.8 \
    0.485 0.69 0.515 0.745
[ "$(field 1 warm)" -ge 5000 ] || fail "unlocked: the pawn shop holds $(field 1 warm) warm pixels: not dressed as open"
[ "$(mean 2 1)" -ge 200 ] && [ "$(mean 2 3)" -ge 200 ] ||
    fail "unlocked: mean red $(mean 2 1), blue $(mean 2 3) over the pawn shop: no bar with its icon"

# The open pawn shop's window, from its building: the warm title over the held apples and money, what a
# batch takes and gives, the warm upgrade button with its price, and the manager row.
look timedbusiness 'give Apple 100\nteleport -25 13\nwait 1\ntap inner Action ItemAction\nwait 1\nframes 30\n' 0.36 0.06 0.64 0.14 0.65 0.5 0.87 0.62 0.29 0.15 0.33 0.23
grep -qF "tapped Action ItemAction" "$dir/out" || fail "timedbusiness: the building's action was not tapped"
[ "$(field 1 warm)" -ge 800 ] || fail "timedbusiness: the title band holds $(field 1 warm) warm pixels: no title"
[ "$(field 2 warm)" -ge 6000 ] || fail "timedbusiness: $(field 2 warm) warm pixels where the upgrade button stands"
[ "$(field 3 warm)" -ge 500 ] || fail "timedbusiness: $(field 3 warm) warm pixels where the held apples show: no apple"

# The JunkYard's gate from the street below it: a red barrier across the way with its lock bar over it
# while closed; gone once it is opened (last: the opening stays in the save).
look gate 'teleport 0 31\nframes 60\n' 0.3 0.25 0.4 0.31 0.42 0.17 0.58 0.28
[ "$(mean 1 1)" -gt $(($(mean 1 3) + 60)) ] ||
    fail "gate: the street ahead has mean red $(mean 1 1), blue $(mean 1 3): no red barrier"
[ "$(field 2 colours)" -ge 50 ] || fail "gate: $(field 2 colours) colours over the gate: no lock bar"
look opengate 'open gate Gates_1\nwait 3\ntap ItemAction\nwait 3\nteleport 0 31\nframes 60\n' 0.3 0.25 0.4 0.31
grep -qF "opened Gates_1" "$dir/out" || fail "opengate: not opened"
[ "$(mean 1 1)" -le $(($(mean 1 3) + 30)) ] ||
    fail "opengate: the street ahead has mean red $(mean 1 1), blue $(mean 1 3): the barrier still stands"

# A rocket fired at a dummy four metres ahead: its explosion's orange ball over the dummy, where the
# dummy alone shows a few hundred warm pixels of straw.
look shot 'teleport 0 0\nframes 5\nspawn dummy 0 4\nframes 30\nfire New_RPG\nframes 13\n' 0.44 0.33 0.56 0.47
grep -qF "fire New_RPG: fired" "$dir/out" || fail "shot: the rocket was not fired"
[ "$(field 1 warm)" -ge 1500 ] || fail "shot: $(field 1 warm) warm pixels over the dummy: no explosion"

# The bike garage's looks further down start from the game as it stands here.
cp -r "$dir/data" "$dir/bikedata"
# A flamethrower fired at a dummy three metres to the right: its flames fill the ground between the two.
# The dummy's cone of vision looks up the screen in its normal colour, lighter than the ground beside it.
look flame 'teleport 0 0\nframes 5\nspawn dummy 3 0\nframes 30\nfire New_Flamethrower\nframes 20\nprint aim\n' \
    0.52 0.47 0.56 0.54 0.51 0.385 0.57 0.42 0.45 0.385 0.49 0.42
grep -qF "spraying" "$dir/out" || fail "flame: the flamethrower does not spray"
[ "$(field 1 warm)" -ge 150 ] || fail "flame: $(field 1 warm) warm pixels between the character and the dummy: no flames"
[ "$(mean 2 1)" -ge $(($(mean 3 1) + 20)) ] ||
    fail "flame: the cone has mean red $(mean 2 1), the ground beside it $(mean 3 1): no cone of vision"

# A dummy three metres below the character, looking at it (the aim manual, so nothing is fired): its cone
# lights up in its active red between the two.
look cone 'aim manual\nteleport 0 0\nframes 5\nspawn dummy 0 -3\nframes 40\nprint unit 1\n' 0.47 0.5 0.53 0.57 0.3 0.5 0.38 0.6
grep -qF "cone sees 1 (active" "$dir/out" || fail "cone: the dummy does not see the character"
[ "$(field 1 warm)" -ge 600 ] || fail "cone: $(field 1 warm) warm pixels in the cone: not drawn in its active colour"
[ "$(field 2 warm)" -le 50 ] || fail "cone: $(field 2 warm) warm pixels beside the cone"

# A street crew across the road from the player: its red shirts under orange health bars with their money
# rows, down and to the right of the character the camera follows; on the minimap in the top right corner
# the crews' red marks (the map alone holds a few dozen warm pixels).
look enemies 'set player_invul 1\nteleport 14 -16\nframes 20\nprint spawner Punk_2\n' 0.5 0.55 1 1 0.8125 0.13 0.985 0.44
grep -qF "spawner Punk_2: live 3/3" "$dir/out" || fail "enemies: the crew is not out"
[ "$(field 1 warm)" -ge 2500 ] || fail "enemies: $(field 1 warm) warm pixels where the crew stands: no enemies drawn"
[ "$(field 2 warm)" -ge 200 ] || fail "enemies: $(field 2 warm) warm pixels on the minimap: no enemy marks"

# The bike garage on a save of its own, from the lot before it: offered once the bike is owned, its
# renovation bar with the green buy button over the boarded-up building; renovated, in its blue with the
# green "GARAGE" bar for the player standing at its door; and its HUD action opening the bike tab, with
# the warm title, the rows' warm buy buttons and the two tier pictures under the bike.
DATA="$dir/bikedata" look garage 'unlock bike\nteleport 15 -22\nframes 60\n' 0.44 0.605 0.56 0.635
grep -qF "the bike is owned, the garage offered" "$dir/out" || fail "garage: the bike was not given"
[ "$(mean 1 2)" -ge $(($(mean 1 1) + 50)) ] ||
    fail "garage: mean red $(mean 1 1), green $(mean 1 2) where the buy button stands: no renovation bar"
DATA="$dir/bikedata" look renovated 'give Money 200\nrenovate garage\nteleport 15 -25\nframes 60\n' 0.475 0.55 0.525 0.6 \
    0.435 0.47 0.49 0.5
grep -qF "the garage is renovated" "$dir/out" || fail "renovated: not renovated"
[ "$(mean 1 3)" -ge $(($(mean 1 1) + 60)) ] ||
    fail "renovated: mean red $(mean 1 1), blue $(mean 1 3) where the garage stands: not dressed as renovated"
[ "$(mean 2 2)" -ge $(($(mean 2 1) + 50)) ] ||
    fail "renovated: mean red $(mean 2 1), green $(mean 2 2) over the door: no GARAGE bar"
DATA="$dir/bikedata" look bike 'give Money 100000\nupgrade bike bike_speed\nteleport 15 -25\nwait 1\ntap inner Action ItemAction\nwait 1\nframes 30\n' \
    0.4 0.03 0.6 0.1 0.79 0.13 0.92 0.63 0.07 0.6 0.34 0.77
grep -qF "tapped Action ItemAction of HUD" "$dir/out" || fail "bike: the garage's action was not tapped"
[ "$(field 1 warm)" -ge 1000 ] || fail "bike: the title band holds $(field 1 warm) warm pixels: no title"
[ "$(field 2 warm)" -ge 20000 ] || fail "bike: $(field 2 warm) warm pixels where the rows' buy buttons stand"
[ "$(field 3 colours)" -ge 100 ] || fail "bike: the tier pictures hold $(field 3 colours) colours: no tiers shown"

# A beaten enemy of the recruits' brain across the road, in a new game seeded so that it falls in one
# place: its green RECRUIT button over it once it has lain a second.
SEED=1 DATA="$dir/recruitdata" look recruit "$(cat "$here/TalkThroughTheIntro.txt")
frames 60\nset player_invul 1\nmansion level 1\nteleport 14 -22\nframes 20\nrecruit 1 Punk_2\nwait 1.5\n" \
    0.62 0.585 0.725 0.635
grep -qF "1 enemies of Punk_2 fall and may join the crew" "$dir/out" || fail "recruit: nobody fell"
[ "$(mean 1 2)" -gt $(($(mean 1 1) + 50)) ] ||
    fail "recruit: mean red $(mean 1 1), green $(mean 1 2) where the bar stands: no RECRUIT button"

# On the bike, in a game of its own: the camera comes down to the magenta bike in the middle with its
# rider on it, and the display's drive slot offers the way off.
DATA="$dir/bike" look ride "$(cat "$here/TalkThroughTheIntro.txt")\nframes 60\nunlock bike\nwait 3\ntap ItemAction\nwait 3\nride\nframes 10\nmove 0 -20\nframes 60\n" \
    0.47 0.47 0.525 0.535 0.7 0.73 0.78 0.87
grep -qF "getting on the bike" "$dir/out" || fail "ride: the player did not get on"
[ "$(mean 1 1)" -ge $(($(mean 1 2) + 30)) ] && [ "$(mean 1 3)" -ge $(($(mean 1 2) + 15)) ] ||
    fail "ride: the middle has mean red $(mean 1 1), green $(mean 1 2), blue $(mean 1 3): no magenta bike"
[ "$(field 2 colours)" -ge 200 ] || fail "ride: the drive slot holds $(field 2 colours) colours: no way off shown"

# The training dummy of the first district under its damage meter: the meter's dark panel with its four
# lines of text above the dummy, where the grass alone holds a dozen colours (soon after the teleport,
# before the character walks off to a crew; last, so that the saves the others copy stay as they were).
look dummy 'set player_invul 1\nteleport -5 24\nframes 12\n' 0.38 0.2 0.56 0.37
[ "$(field 1 colours)" -ge 150 ] || fail "dummy: $(field 1 colours) colours over the dummy: no damage meter"

[ "$failures" -eq 0 ] || exit 1
echo "the window's screenshots show the loaded world, the wallet, a reward pop-up, an ad, the store, the windows looked at (a business window, the coffee shop's, the gym's and the gym's exercise HUD among them), the character holding its weapon and walking, a car, a business and the workshop with their unlock bars, the merge and gun store windows, a building locked and unlocked with its bar and the businesses' minimap marks, a gate closed and open, a rocket exploding on a dummy, a flamethrower spraying, a dummy's cone of vision, a street crew with its minimap marks, the dummy's damage meter, a recruit's button, the bike garage offered and renovated with its bike tab, and the player on the bike"
