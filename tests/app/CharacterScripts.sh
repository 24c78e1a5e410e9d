#!/usr/bin/env bash
# The character against the real game, after the first start's intro: it walks on the city's ground
# with the movement stick, is killed, lies, shows the death screen and, once that is closed, stands at
# the spawn point with a tenth of its health. While dead it is "not ready" to every reader and has no
# minimap marker (the closed gates, the shops, the gyms, the bike garage, the timed businesses, a
# spawner and the enemies near keep theirs; the gtest of the character marker counts it alone).
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/character.txt"
frames 30
print player
expect player: at (0.00, 0.20, -10.00), health 100 of 100, weapon None, standing
move 3 2
expect walking to 3 2
frames 30
print player
expect walking
frames 150
print player
expect player: at (2.9
expect standing
kill player
expect player killed
frames 5
print player
expect player: not ready
print minimap
expect minimap: 28 markers
print windows
expect windows (top first): HUD 1
frames 180
print windows
expect windows (top first): Wasted 2, HUD 1
tap ItemAction
frames 5
print windows
expect windows (top first): HUD 1
print player
expect player: at (0.00, 0.20, -10.00), health 10.0 of 100, weapon None, standing
print minimap
expect minimap: 28 markers
EOF2
. "$here/RunGame.sh"
run "character script" 0 "$dir/character.txt"
cat "$dir/out"

# Refusals: a coordinate that is no float; nobody to kill or walk while the character is dead.
for line in "move 1e300 0|'1e300' is no coordinate" \
    "kill player\nframes 2\nkill player|the player is not ready: there is nobody to kill" \
    "kill player\nframes 2\nmove 1 1|the player is not ready to walk"; do
    printf "${line%%|*}\n" >"$dir/refused.txt"
    run "${line%%|*}" 3 "$dir/refused.txt"
    grep -qF "${line#*|}" "$dir/out" || { echo "FAIL: no '${line#*|}'"; cat "$dir/out"; exit 1; }
done
echo "character script passed"
