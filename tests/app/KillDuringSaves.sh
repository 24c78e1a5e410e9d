#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments around its quit save, many times over, and checks that
# every following start finds a save it can load: never a file it has to put aside as corrupt, and never
# an empty one once a save has been written (an empty file would load as a new game).
set -euo pipefail
orvane="$1"
rounds="${2:-40}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

saved=0
for ((i = 1; i <= rounds; i++)); do
    "$orvane" --headless --fast --data-dir "$dir" >/dev/null 2>&1 &
    pid=$!
    # Let it boot, ask it to quit (which saves), then kill it somewhere in or around that save.
    sleep "0.0$((RANDOM % 6 + 2))"
    kill -TERM "$pid" 2>/dev/null || true
    sleep "0.00$((RANDOM % 10))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ -s "$dir/data" ]; then
        saved=1
    elif [ "$saved" -eq 1 ]; then
        echo "round $i: the kill left an empty or no save file where a save had been written"
        exit 1
    fi

    # Enough frames for the whole boot, so that the quit writes the save.
    if ! "$orvane" --headless --fast --frames 10 --data-dir "$dir" >"$dir/check.log" 2>&1; then
        echo "round $i: the game did not start after the kill"
        cat "$dir/check.log"
        exit 1
    fi
    if compgen -G "$dir/data.corrupt-*" >/dev/null; then
        echo "round $i: the save file could not be loaded after the kill"
        cat "$dir/check.log"
        exit 1
    fi
    if [ ! -s "$dir/data" ]; then
        echo "round $i: no save file after a clean run"
        exit 1
    fi
    saved=1
    if compgen -G "$dir/data.tmp*" >/dev/null; then
        echo "round $i: a temporary file was left after a clean run"
        exit 1
    fi
done
echo "the save loaded after each of $rounds kills"
