#!/usr/bin/env bash
# The dormant gym driven from the console against the real game: a visit takes the character out of
# play and puts the camera before the station, taps start the exercise and score repeats, the weight
# slider stops at the strength, the stop button ends the exercise and opens its reward once, the close
# button ends the visit and brings the character back; the refusals name what would do.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

fail() {
    echo "FAIL: $1"
    cat "$dir/out"
    exit 1
}

# The pointer takes a second to the top at 60 frames a second: 30 frames put it in the middle zones.
{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/visit.txt"
frames 60
print gym
expect exercise: off, repeats 0
expect visit: none
gym start
frames 30
print windows
expect GymHud
print gym
expect visit: on, camera 0 16 -30 from the station
print unit
expect unit: no character
gym tap
expect the exercise starts
frames 30
gym tap
expect quality 1, energy -9.74
gym tap
expect a repeat runs: the tap does nothing
frames 100
print gym
expect energy 50.2/60
expect exercise: on, repeats 1, points 1
gym weight 100
expect weight 55 kg
gym weight 10
expect weight 20 kg
gym weight 30
tap Stop
frames 20
print windows
expect GymExerciseReward
print view GymExerciseReward
expect Base points: 1x3.11  = 3.11
tap Close
frames 20
print windows
expect windows (top first): GymHud
print gym
expect inner strength 3.11
expect exercise: off
expect max weight 30
tap Close
frames 30
print windows
expect windows (top first): HUD
print unit
expect unit: health
EOF2
run "visit" 0 "$dir/visit.txt"

printf 'frames 10\ngym tap\n' >"$dir/novisit.txt"
run "novisit" 3 "$dir/novisit.txt"
grep -qF "no gym visit: \`gym start\` begins one" "$dir/out" || fail "a tap without a visit is not refused"
printf 'frames 10\ngym start\nframes 5\ngym weight heavy\n' >"$dir/weight.txt"
run "weight" 3 "$dir/weight.txt"
grep -qF "'heavy' is no weight in kg" "$dir/out" || fail "a weight that is no number is not refused"
echo "gym scripts passed"
