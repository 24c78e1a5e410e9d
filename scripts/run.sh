#!/usr/bin/env bash
# Installs what is missing, builds the release game and runs it with the given arguments: in a window
# when there is a display and --headless is not given. The build happens in the repository; the game
# runs in the caller's folder, so a relative --data-dir lands there.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
(
    cd "$repo"
    scripts/deps.sh
    cmake --preset release >/dev/null
    cmake --build --preset release --target orvane
)
exec "$repo/build/release/app/orvane" "$@"
