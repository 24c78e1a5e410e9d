#!/usr/bin/env bash
# The kill economy against the real game: twenty kills at the first district's spawner pay their money and
# the drop sources' tokens, the gun smith rolls them into items, and the items' sources and the smith's
# events reach the analytics journal; beaten recruits join the mansion's crew while it has room. Refusals
# say what is wrong.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/kills.txt"
frames 60
print drops
expect drops: 0 kills paid
kill 20 Punk
expect 20 enemies of Punk take a fatal hit
wait 8
print drops
expect drops: 20 kills paid
expect   dropped Money 200
expect   source kill_tokens: unlocked
print resources
give Money 25
give ItemToken 200
unlock gunsmith
expect the gun smith is unlocked at tier 1
roll 10
expect rolled 10: 10 rolls made
frames 2
print drops
expect   items from gun_store 10
print gunsmith
expect rolls 10 (10 today), roll 15 ItemToken
open GunSmithView
print view GunSmithView
expect 1 TIER
save
EOF2
run "kills" 0 "$dir/kills.txt"
grep -q '"Gun Store"' "$dir/data/analytics.jsonl" || { echo "FAIL: no gun smith events"; cat "$dir/data/analytics.jsonl"; exit 1; }
grep -q '"Roll 10"' "$dir/data/analytics.jsonl" || { echo "FAIL: no roll event"; exit 1; }

# Recruits join the mansion's crew only while it has room, and the crew stays in the save.
rm -rf "$dir/data"
{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/recruits.txt"
frames 60
recruit 1 Punk
wait 7
print crew
expect crew: 0/0 at mansion level 0
mansion level 1
expect the mansion is at level 1, room for 10 crew
recruit 2 Punk
expect 2 enemies of Punk fall and may join the crew
wait 7
print crew
expect crew: 2/10 at mansion level 1
print drops
expect drops: 0 kills paid
save
EOF2
run "recruits" 0 "$dir/recruits.txt"
printf 'frames 5\nprint crew\nexpect crew: 2/10 at mansion level 1\n' >"$dir/again.txt"
run "recruits after a restart" 0 "$dir/again.txt"

for line in "kill 3 Nobody|there is no spawner 'Nobody'" "kill many Punk|'many' is no count of kills" \
            "roll 1|the gun smith is locked" "recruit 1 Nobody|there is no spawner 'Nobody'" \
            "mansion level 51|'51' is no count of mansion levels"; do
    printf 'frames 5\n%s\n' "${line%%|*}" >"$dir/bad.txt"
    rm -rf "$dir/data"
    run "${line%%|*}" 3 "$dir/bad.txt"
    grep -qF "${line#*|}" "$dir/out" || { echo "FAIL: ${line%%|*} did not say '${line#*|}'"; cat "$dir/out"; exit 1; }
done
echo "PASS"
