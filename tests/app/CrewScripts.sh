#!/usr/bin/env bash
# The crew and the house through the console against the real game: companions given and unlocked, two of
# them equipped into bought crew slots, one levelled up, the crew's and the player's DPS printed before and
# after, the crew kept by the save; the house renovated and rolled; refusals that say what cannot be done.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/crew.txt"
frames 60
print companions
expect   Corvin Common level 1 copies 0 evolution 0 damage 448 unequipped (locked)
expect slots: 0=locked 1=locked 2=locked
expect crew dps 0.0000
give Money 1000000
give companion Corvin 5
expect gave Corvin 5, unlocked: 4 copies held
give companion Sam 3
expect gave Sam 3, unlocked: 2 copies held
equip companion Corvin 0
expect equipped Corvin in slot 0
equip companion Sam 1
expect equipped Sam in slot 1
print stats
expect dps 10.2500
print companions
expect   Corvin Common level 1 copies 4 evolution 0 damage 448 slot 0
expect   Sam Rare level 1 copies 2 evolution 0 damage 1.79K slot 1
expect slots: 0=Corvin 1=Sam 2=locked
expect crew dps 1122.3350
upgrade companion Corvin
expect Corvin level 2 damage 1.14K
print companions
expect   Corvin Common level 2 copies 3 evolution 0 damage 1.14K slot 0
expect crew dps 1470.0616
print stats
expect dps 10.2500
save
EOF2
run "crew" 0 "$dir/crew.txt"

cat >"$dir/kept.txt" <<'EOF2'
frames 60
print companions
expect   Corvin Common level 2 copies 3 evolution 0 damage 1.14K slot 0
expect slots: 0=Corvin 1=Sam 2=locked
equip companion Sam 0
expect equipped Sam in slot 0
print companions
expect   Corvin Common level 2 copies 3 evolution 0 damage 1.14K unequipped
expect slots: 0=Sam 1=empty 2=locked
print house
expect house: not renovated level 0/10 next 0 Wood
expect roll level 1/10 exp 0/25 rolls 0
renovate house
expect house level 1
give CompanionToken 10
roll house 10
expect rolled 10: roll level 1 exp 10/25
print house
expect house: renovated level 1/10 next 1800 Wood
expect chances 100 0 0
EOF2
run "kept" 0 "$dir/kept.txt"

refuse() {
    printf 'frames 60\n%s\n' "$2" >"$dir/refuse.txt"
    run "$1" 3 "$dir/refuse.txt"
    grep -q "$3" "$dir/out" || { echo "FAIL: no refusal of $1"; cat "$dir/out"; exit 1; }
}
refuse "an upgrade of a locked companion" "upgrade companion Edward" "Edward is locked"
refuse "an evolution without copies" "evolve companion Corvin" "Corvin cannot evolve: 0/10 copies at evolution 0"
refuse "an unknown companion" "equip companion Nobody 0" "'Nobody' is no companion"
refuse "a roll without tokens" "roll house 2" "cannot roll 2 times now"
echo "PASS"
