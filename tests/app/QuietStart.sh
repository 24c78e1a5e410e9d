#!/usr/bin/env bash
# A clean start as a new player sees it: the two lines on the data folder and the save, and at most a
# few more; what the game did along the way shows with --verbose.
set -uo pipefail
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    cat "$dir/out"
    failures=$((failures + 1))
}

timeout 60 "$orvane" --headless --frames 120 --data-dir "$dir/game" >"$dir/out" 2>&1 </dev/null
rc=$?
[ "$rc" -eq 0 ] || fail "quiet start: exit $rc, not 0"
lines=$(wc -l <"$dir/out")
[ "$lines" -le 5 ] || fail "quiet start: $lines lines, not at most 5"
grep -qxF "orvane: data folder $dir/game: a new game started" "$dir/out" || fail "quiet start: no data folder line"
grep -qxF "orvane: saved to $dir/game/data" "$dir/out" || fail "quiet start: no save line"

timeout 60 "$orvane" --headless --fast --frames 120 --verbose --data-dir "$dir/game" >"$dir/out" 2>&1 </dev/null
rc=$?
[ "$rc" -eq 0 ] || fail "verbose start: exit $rc, not 0"
grep -qF "Complete Initialization Process" "$dir/out" || fail "verbose start: the boot steps are not shown"
grep -qxF "orvane: data folder $dir/game: the save was loaded" "$dir/out" || fail "verbose start: no data folder line"

[ "$failures" -eq 0 ] || exit 1
echo "a clean start printed $lines lines"
