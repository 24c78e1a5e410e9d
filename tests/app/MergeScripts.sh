#!/usr/bin/env bash
# Merging against the real game: an inventory laid down and saved in one session, listed, merged all at
# once and listed again in the next, and the merge kept by the save in a third. A worn weapon merged away
# leaves its successor worn; a fourth item of a triple and a lone item stay as they were.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

# The inventory: four Rare Uzis (one worn, levels 4, 1, 2, 1), three Common hats, one Epic helmet.
{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/fixture.txt"
frames 60
give item New_Uzi Rare 4
equip last
give item New_Uzi Rare 1
give item New_Uzi Rare 2
give item New_Uzi Rare 1
give item Hat Common 1
give item Hat Common 1
give item Hat Common 1
give item Helmet Epic 3
save
EOF2
run "fixture" 0 "$dir/fixture.txt"

cat >"$dir/merge.txt" <<'EOF2'
frames 60
print items
expect New_Uzi Rare level 4 equipped
print merge
expect New_Uzi tier 3: 4
expect Hat tier 1: 3
merge all
expect merged 2 triples
print items
expect New_Uzi Epic level 4 equipped
expect New_Uzi Rare level 1
expect Hat Uncommon level 1
expect Helmet Epic level 3
save
EOF2
run "merge all" 0 "$dir/merge.txt"
for gone in "New_Uzi Rare level 4" "New_Uzi Rare level 2" "Hat Common"; do
    tail -n +"$(grep -n "merged 2 triples" "$dir/out" | cut -d: -f1)" "$dir/out" | grep -q "$gone" &&
        { echo "FAIL: $gone is still listed after the merge"; cat "$dir/out"; exit 1; }
done

cat >"$dir/again.txt" <<'EOF2'
frames 60
print items
expect New_Uzi Epic level 4 equipped
expect Hat Uncommon level 1
merge all
expect merged 0 triples
EOF2
run "after a restart" 0 "$dir/again.txt"
[ "$(grep -c "New_Uzi" "$dir/out")" -eq 2 ] || { echo "FAIL: the save lost or doubled an Uzi"; cat "$dir/out"; exit 1; }
echo "merge script passed"
