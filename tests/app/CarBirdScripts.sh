#!/usr/bin/env bash
# The cars and the birds against the real game: the player gets into the nearest car (the character
# leaves the world) and out again (it is assembled anew), refusals name what would do, and a flock takes
# off when the character comes near, hides away, and comes back once it has gone.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/car.txt"
frames 60
print cars
expect car 2 at 2 -18.5: parked
expect character in the world
enter car
expect getting into the car at 2 -18.5
frames 5
print cars
expect cars 3, character none
expect car 2 at 2 -18.5: the player sits in it
print unit
expect no character
frames 120
leave car
expect getting out of the car at 2 -18.5
frames 5
print cars
expect cars 3, character in the world
expect car 2 at 2 -18.5: parked
print unit
expect unit: health
EOF2
run "enter and leave" 0 "$dir/car.txt"

# The intro was talked through in the first run; the save remembers it.
printf 'frames 60\nleave car\n' >"$dir/out-of-car.txt"
run "leave car on foot" 3 "$dir/out-of-car.txt"
grep -qF "the player sits in no car (enter car)" "$dir/out" || { echo "FAIL: no refusal"; cat "$dir/out"; exit 1; }

printf 'frames 60\nenter car\nframes 5\nenter car\n' >"$dir/twice.txt"
run "enter car twice" 3 "$dir/twice.txt"
grep -qF "the player sits in a car already (leave car)" "$dir/out" || { echo "FAIL: no refusal"; cat "$dir/out"; exit 1; }

cat >"$dir/birds.txt" <<'EOF2'
frames 60
print birds
expect flock 1 at -5 -18: resting, birds 5, flying 0, shown 5
teleport -5 -15
frames 5
print birds
expect flock 1 at -5 -18: away, birds 5, flying 5, shown 5
frames 200
print birds
expect flock 1 at -5 -18: away, birds 5, flying 5, shown 0
teleport 30 -10
frames 5
print birds
expect flock 1 at -5 -18: resting, birds 5, flying 5, shown 5
frames 200
print birds
expect flock 1 at -5 -18: resting, birds 5, flying 0, shown 5
EOF2
run "birds" 0 "$dir/birds.txt"
echo "car and bird scripts passed"
