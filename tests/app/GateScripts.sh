#!/usr/bin/env bash
# The district gates against the real game: the character walks up to the closed gate of the JunkYard and
# is stopped at its barrier; the gate is opened as its reward does (once: a second opening changes
# nothing), and the character walks through it into the JunkYard. The gates list shows it open.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

# The character's z after the n-th `print player`.
z_at() {
    grep '^player: at' "$dir/out" | sed -n "$1p" | sed 's/.*at ([^,]*, [^,]*, \([-0-9.]*\)).*/\1/'
}

{ cat "$here/TalkThroughTheIntro.txt"; cat <<'EOF2'; } >"$dir/walk.txt"
frames 60
print gates
expect Gates_1 closed, opened by spawner Punk_boss
move 0 52
frames 900
print player
open gate Gates_1
expect opened Gates_1
open gate Gates_1
expect Gates_1 is open already
move 0 52
frames 900
print player
print gates
expect Gates_1 open, opened by spawner Punk_boss
expect Gates_0 closed, opened by reward
EOF2
run "walk through Gates_1" 0 "$dir/walk.txt"
before="$(z_at 1)"
after="$(z_at 2)"
if ! awk -v z="$before" 'BEGIN { exit !(z > 30 && z < 40) }'; then
    echo "FAIL: the closed gate at z 40 did not stop the character (z $before)"
    cat "$dir/out"
    exit 1
fi
if ! awk -v z="$after" 'BEGIN { exit !(z > 50) }'; then
    echo "FAIL: the character did not walk through the open gate (z $after)"
    cat "$dir/out"
    exit 1
fi

# A key that names no gate is refused by name.
printf 'open gate Gates_99\n' >"$dir/unknown.txt"
run "open gate Gates_99" 3 "$dir/unknown.txt"
grep -qF "no gate has the key 'Gates_99'" "$dir/out" || { echo "FAIL: no refusal"; cat "$dir/out"; exit 1; }
echo "gate script passed"
