#!/usr/bin/env bash
# The kill economy against the real game: twenty kills at the first district's spawner pay their money and
# the drop sources' tokens, the gun smith rolls them into items, and the items' sources and the smith's
# events reach the analytics journal. Refusals say what is wrong.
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

for line in "kill 3 Nobody|there is no spawner 'Nobody'" "kill many Punk|'many' is no count of kills" \
            "roll 1|the gun smith is locked"; do
    printf 'frames 5\n%s\n' "${line%%|*}" >"$dir/bad.txt"
    rm -rf "$dir/data"
    run "${line%%|*}" 3 "$dir/bad.txt"
    grep -qF "${line#*|}" "$dir/out" || { echo "FAIL: ${line%%|*} did not say '${line#*|}'"; cat "$dir/out"; exit 1; }
done
echo "PASS"
