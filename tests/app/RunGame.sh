# Sourced by the app's script tests: `run NAME CODE SCRIPT` plays SCRIPT headless on "$dir/data" with
# "$orvane", keeps its output in "$dir/out", and fails the test unless the game exits with CODE.
run() {
    timeout 60 "$orvane" --headless --fast --seed 1 --data-dir "$dir/data" --script "$3" >"$dir/out" 2>&1 </dev/null
    local rc=$?
    if [ "$rc" -ne "$2" ]; then
        echo "FAIL: $1 exited $rc, not $2"
        cat "$dir/out"
        exit 1
    fi
}
