#!/usr/bin/env bash
# Formats every C++ file of ours with the committed .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -- '*.h' '*.cpp' | xargs clang-format -i
