#!/usr/bin/env bash
# A street fight in the first district against the real game: the crews spawn near the camera in their
# bodies with their weapons and their minimap marks (the dummy under its damage meter, the boss's spawner
# marked), one crew notices the player, chases and shoots, dies to the player's gun, and comes back a
# cooldown later; the console shows the enemies, a spawner's counters and the fight's timeline.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/fight.txt"
frames 120
print enemies
expect Punk_2: state
expect health 60/60
expect body Punk holding Enemy_Pistol, on the map
teleport -5 22
wait 2
print enemies
expect Dummy: state IdleProp
expect body Dummy, on the map, damage meter
teleport 20 20
wait 2
print spawner Punk_boss
expect marker shown
print enemies
expect Punk_boss: state
expect body PunkBoss holding Enemy_Bat, on the map
teleport 0 -10
wait 2
print spawner Punk_2
expect spawner Punk_2: live 3/3, saved 3, kills today 0
set player_invul 1
teleport 18 -20
wait 40
print spawner Punk_2
expect spawner Punk_2: live 0/3, saved 0, kills today 3
set addSeconds 200
wait 3
print spawner Punk_2
expect live 3/3
teleport 18 -6
wait 3
print enemy events
expect spawned Punk_2
expect aggro Punk_2
expect chase Punk_2
expect shot Punk_2
expect died Punk_2
expect respawned Punk_2
spawn Punk
expect spawned an enemy of Punk
EOF2
run "fight" 0 "$dir/fight.txt"
sed -n '/enemy events/,$p' "$dir/out" | grep -E "spawned|aggro|chase|shot|died|respawned" | head -n 100
echo "PASS"
