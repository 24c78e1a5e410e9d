#!/usr/bin/env bash
# The program against a data folder that is shared, unreadable, unwritable or not made of regular files:
# each case must end at once with exit 2 and a message naming the fault, and leave the player's save as
# it was. Also the closing signals and the lines that say where the game keeps its save.
set -uo pipefail
orvane="$1"
dir="$(mktemp -d)"
trap 'chmod -R u+rwx "$dir" 2>/dev/null; rm -rf "$dir"' EXIT
chmod 755 "$dir"
failures=0

fail() {
    echo "FAIL: $1"
    [ -f "$dir/out" ] && cat "$dir/out"
    failures=$((failures + 1))
}

# Runs a short game; its exit code goes to $rc and what it printed to $dir/out. The time limit only
# catches a hang: a loaded machine running sanitizer builds can take many seconds for a short game.
play() {
    timeout 60 "$@" >"$dir/out" 2>&1
    rc=$?
}

expect() {  # name, exit code, text the output must hold
    [ "$rc" -eq "$2" ] || fail "$1: exit $rc, not $2"
    grep -qF -- "$3" "$dir/out" || fail "$1: no \"$3\" in the output"
}

# Enough frames for the whole boot, so that the quit writes the save.
short=(--headless --fast --frames 10)

# A quit before the boot is over writes nothing of the player's, and says so instead of "saved".
play "$orvane" --headless --fast --frames 1 --data-dir "$dir/early"
expect "quit during the boot" 0 "orvane: the game quit before it had started; nothing was saved"
grep -qF "saved to" "$dir/out" && fail "quit during the boot: it claims a save"

# First start, then a start that finds the save; each says where the save lives.
play "$orvane" "${short[@]}" --data-dir "$dir/game"
expect "first start" 0 "orvane: data folder $dir/game: a new game started"
expect "first quit" 0 "orvane: saved to $dir/game/data"
play "$orvane" "${short[@]}" --data-dir "$dir/game"
expect "second start" 0 "orvane: data folder $dir/game: the save was loaded"

# A second copy on the same folder is refused while the first runs; the first is not disturbed.
for signal in TERM HUP; do
    "$orvane" --headless --fast --verbose --data-dir "$dir/game" >"$dir/first" 2>&1 &
    first=$!
    # Until its start-up is over: a kill before then leaves nothing to save.
    for _ in $(seq 1200); do grep -q "Complete Initialization Process" "$dir/first" && break; sleep 0.05; done
    play "$orvane" "${short[@]}" --data-dir "$dir/game"
    expect "second copy" 2 "Another copy of the game is using $dir/game"
    # A closed terminal ends the game like a kill request: it saves and exits 0.
    rm -f "$dir/game/data"
    kill -"$signal" "$first"
    wait "$first"
    code=$?
    [ "$code" -eq 0 ] || fail "SIG$signal: exit $code"
    grep -qF "orvane: saved to $dir/game/data" "$dir/first" || fail "SIG$signal: not saved"
    [ -s "$dir/game/data" ] || fail "SIG$signal: no save file"
done

# A save that is no regular file is an error naming it, never a hang or endless memory.
for kind in fifo zero; do
    mkdir "$dir/$kind"
    if [ "$kind" = fifo ]; then mkfifo "$dir/$kind/data"; else ln -s /dev/zero "$dir/$kind/data"; fi
    play "$orvane" "${short[@]}" --data-dir "$dir/$kind"
    expect "data as $kind" 2 "Cannot read '$dir/$kind/data': it is not a regular file"
    [ "$(ls "$dir/$kind")" = "$(printf 'data\nlock')" ] || fail "data as $kind: something was written beside it"
done

# Permissions bind root only through a user without rights.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chmod 711 "$dir"
fi

# A save that cannot be read is the player's place all the same: not kept aside, not replaced.
mkdir "$dir/denied"
printf 'progress' >"$dir/denied/data"
chmod 000 "$dir/denied/data"
chmod 777 "$dir/denied"
play "${as_user[@]}" "$orvane" "${short[@]}" --data-dir "$dir/denied"
expect "unreadable save" 2 "Cannot read '$dir/denied/data': Permission denied"
chmod 644 "$dir/denied/data"
[ "$(cat "$dir/denied/data")" = progress ] || fail "unreadable save: the file changed"
[ "$(ls "$dir/denied")" = "$(printf 'data\nlock')" ] || fail "unreadable save: something was written beside it"

# A folder the game cannot write is reported at start, not when the quit save fails.
mkdir "$dir/readonly"
chmod 555 "$dir/readonly"
play "${as_user[@]}" "$orvane" "${short[@]}" --data-dir "$dir/readonly"
expect "unwritable folder" 2 "The data folder $dir/readonly cannot be written"

play "$orvane" "${short[@]}" --data-dir ""
expect "empty folder name" 2 "--data-dir must name a folder"

[ "$failures" -eq 0 ] || exit 1
echo "every data folder fault was refused as it should be"
