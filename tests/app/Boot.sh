#!/usr/bin/env bash
# A whole boot of the game, twice into one data folder: the first run loads a new game to its end (the
# character stands in the world, "Game loaded" goes to analytics, the first completed load is marked,
# the step log runs from "Startup" to "Complete Initialization Process", the save holds the player, the
# intro plays and, talked through, counts the systems initialised); the second loads that save, counts
# as an installation that has loaded before and passes over the intro it has shown.
set -uo pipefail
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}
count() {  # how many analytics events of that name
    grep -c "\"name\":\"$1\"" "$dir/data/analytics.jsonl"
}
intros() {  # how many times the intro's cutscene system reported itself; other systems do too
    grep -c '"name":"SystemInitialized".*"CutsceneCommand"' "$dir/data/analytics.jsonl"
}

cat >"$dir/look.txt" <<'EOF2'
frames 2
print character
expect character: at (0, 0.2, -10), health 100, body on
set addDays 1
print var addDays
expect addDays = 1
print windows
expect windows (top first): Dialogue 2, HUD 1
frames 200
tap ItemAction
frames 200
tap ItemAction
frames 30
skip cutscene
frames 60
print cutscenes
expect Intro shown
print windows
expect windows (top first): HUD 1
EOF2
timeout 120 "$orvane" --headless --seconds 30 --fast --verbose --data-dir "$dir/data" --script "$dir/look.txt" \
    >"$dir/out" 2>&1 </dev/null
rc=$?
[ "$rc" -eq 0 ] || fail "first run: exit $rc, not 0"
grep -qF "Character is not assembled" "$dir/out" && fail "first run: the character was late"
steps="$(grep -o '\[Debug Timer\] [0-9]* - [^]]*' "$dir/out" | sed 's/.* - //')"
[ "$(echo "$steps" | head -1)" = "Startup" ] || fail "first run: the step log does not start with Startup"
[ "$(echo "$steps" | grep -v '^AB Module\|^Create AB Models' | tail -1)" = "Complete Initialization Process" ] ||
    fail "first run: the step log does not end with Complete Initialization Process"
[ "$(count "Game loaded")" -eq 1 ] || fail "first run: $(count "Game loaded") Game loaded events"
[ "$(count "SystemInitializing")" -eq 1 ] || fail "first run: no systems count"
grep -q '"FirstGameLoadCompleted": *1' "$dir/data/preferences.json" || fail "first run: the first load is not marked"
grep -qaF "PlayerDataModel" "$dir/data/data" || fail "first run: the save holds no player record"
[ "$(intros)" -eq 1 ] || fail "first run: $(intros) SystemInitialized events of the cutscenes after the intro"
[ "$failures" -eq 0 ] || { cat "$dir/out"; exit 1; }

seconds="$(count "BOOT_TIME_SECONDS")"
printf 'frames 10\nprint windows\nexpect windows (top first): HUD 1\n' >"$dir/again.txt"
timeout 120 "$orvane" --headless --seconds 5 --fast --verbose --data-dir "$dir/data" --script "$dir/again.txt" \
    >"$dir/out" 2>&1 </dev/null
rc=$?
[ "$rc" -eq 0 ] || fail "second run: exit $rc, not 0"
[ "$(count "Game loaded")" -eq 2 ] || fail "second run: no Game loaded of its own"
[ "$(intros)" -eq 2 ] || fail "second run: the intro shown before sends SystemInitialized once"
[ "$(count "BOOT_TIME_SECONDS")" -eq "$seconds" ] || fail "second run: boot seconds sent after a completed load"
grep -qF "a new game started" "$dir/out" && fail "second run: the save was not loaded"
[ "$failures" -eq 0 ] || { cat "$dir/out"; exit 1; }
echo "the game boots to a loaded game, and boots again from its save"
