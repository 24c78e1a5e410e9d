#!/usr/bin/env bash
# The game in a pipeline. --console waiting for its next line ends on an interrupt, a kill request or a
# closed terminal, saves and exits 0 as in every other mode; a console line past 1 MiB is refused
# without reading it whole; an output nobody reads any more (`orvane | head`) is an error the game
# reports after it has saved, not a silent death.
set -uo pipefail
orvane="$1"
dir="$(mktemp -d)"
trap 'exec 3>&- 2>/dev/null; rm -rf "$dir"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    [ -f "$dir/out" ] && cat "$dir/out"
    failures=$((failures + 1))
}

for signal in INT TERM HUP; do
    rm -f "$dir/lines" "$dir/out"
    mkfifo "$dir/lines"
    "$orvane" --headless --fast --console --data-dir "$dir/game" <"$dir/lines" >"$dir/out" 2>&1 &
    game=$!
    exec 3>"$dir/lines"  # held open: the game waits for a line that never comes
    echo save >&3
    # Once the line has run, the game is waiting for the next one.
    for _ in $(seq 1200); do grep -qx "saved" "$dir/out" && break; sleep 0.05; done
    grep -qx "saved" "$dir/out" || fail "SIG$signal: the console line did not run"
    rm -f "$dir/game/data"
    kill -"$signal" "$game"
    for _ in $(seq 600); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$game" 2>/dev/null; then
        fail "SIG$signal: the game still waits for a line"
        kill -KILL "$game"
    fi
    wait "$game"
    code=$?
    exec 3>&-
    [ "$code" -eq 0 ] || fail "SIG$signal: exit $code, not 0"
    grep -qF "orvane: saved to $dir/game/data" "$dir/out" || fail "SIG$signal: not saved"
    [ -s "$dir/game/data" ] || fail "SIG$signal: no save file"
done

# Endless input without a line end: refused once it passes 1 MiB, not read until memory runs out.
tr '\0' x </dev/zero | timeout 60 "$orvane" --headless --fast --console --data-dir "$dir/game" >"$dir/out" 2>&1
code=${PIPESTATUS[1]}
[ "$code" -eq 3 ] || fail "endless line: exit $code, not 3"
grep -qF "stdin:1: the line is longer than 1 MiB" "$dir/out" || fail "endless line: not refused"

# The reader of the output is gone before the game writes a line.
rm -f "$dir/game/data"
(
    sleep 1
    timeout 60 "$orvane" --headless --fast --frames 120 --data-dir "$dir/game" 2>"$dir/out"
    echo $? >"$dir/code"
) | true
wait
code="$(cat "$dir/code")"
[ "$code" -eq 1 ] || fail "closed output: exit $code, not 1"
grep -qF "orvane: the standard output could not be written; the game was saved to $dir/game/data" "$dir/out" ||
    fail "closed output: the failed write is not reported"
[ -s "$dir/game/data" ] || fail "closed output: no save file"

[ "$failures" -eq 0 ] || exit 1
echo "console waits end on signals, long lines are refused and a closed output is reported after saving"
