#!/usr/bin/env bash
# Buying through the local store against the real game: a gem pack paid at the console is granted once,
# is still there after a restart, and a purchase paid while the game was closed is granted at the next
# start, once.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

. "$here/RunGame.sh"

cat >"$dir/buy.txt" <<'EOF2'
wait 2
store approve com.orvanegame.crystal2
expect approved com.orvanegame.crystal2 (local-1)
frames 5
print resources
expect Hard 550
save
frames 2
store pending
expect no purchase is open
EOF2
run "buy" 0 "$dir/buy.txt"

cat >"$dir/again.txt" <<'EOF2'
wait 2
print resources
expect Hard 550
EOF2
run "restart" 0 "$dir/again.txt"

# Paid at the store while the game was closed: delivered when the store starts.
cat >"$dir/data/store.json" <<'EOF2'
{"nextTransaction": 3, "purchases": [
  {"transaction": "local-2", "product": "com.orvanegame.crystal1", "state": "approved"}]}
EOF2
cat >"$dir/delivered.txt" <<'EOF2'
wait 2
print resources
expect Hard 750
save
frames 2
store pending
expect no purchase is open
EOF2
run "paid while closed" 0 "$dir/delivered.txt"
run "granted once" 0 "$dir/delivered.txt"
