#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan "$@"
# Once more with every test in one process: state that leaks from one test into another fails here.
echo "Every test in one process:"
build/asan/tests/orvane_tests --gtest_brief=1
