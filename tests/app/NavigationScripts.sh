#!/usr/bin/env bash
# The booted game's city stands on a navigation mesh built when the city loaded.
set -uo pipefail
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

cat >"$dir/navigation.txt" <<'EOF2'
frames 2
print navmesh
expect navmesh: built,
EOF2
timeout 60 "$orvane" --headless --fast --data-dir "$dir/data" --script "$dir/navigation.txt" >"$dir/out" 2>&1 </dev/null
rc=$?
if [ "$rc" -ne 0 ]; then
    echo "FAIL: navigation script exited $rc"
    cat "$dir/out"
    exit 1
fi
echo "navigation script passed"
