#!/usr/bin/env bash
# Installs what is missing, builds the release game and runs it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target orvane
exec build/release/app/orvane "$@"
