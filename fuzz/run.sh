#!/usr/bin/env bash
# Builds the fuzz harnesses and runs each on a temporary copy of its seed corpus, so that the inputs
# libFuzzer adds never land in fuzz/corpus (the unit tests replay those files as they are committed).
# Inputs that crash a harness are kept in build/fuzz/artifacts/.
#
#   fuzz/run.sh [-t SECONDS] [HARNESS ...] [-- LIBFUZZER_OPTIONS ...]
#
# SECONDS is the time per harness (default 60); HARNESS is one of the names below (default: all of them).
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
declare -A corpus=([SaveTreeFuzzer]=save_tree [AssetFuzzer]=assets [RemoteConfigFuzzer]=remote_config
                   [NotificationJournalFuzzer]=notification_journal [ConsoleScriptFuzzer]=console_script
                   [PreferencesFuzzer]=preferences [LocalizationFuzzer]=localization)
all=(SaveTreeFuzzer AssetFuzzer RemoteConfigFuzzer NotificationJournalFuzzer ConsoleScriptFuzzer PreferencesFuzzer
     LocalizationFuzzer)

seconds=60
harnesses=()
while [ $# -gt 0 ]; do
    case "$1" in
        -t) seconds="$2"; shift 2 ;;
        --) shift; break ;;
        *)
            [ -n "${corpus[$1]:-}" ] || { echo "fuzz/run.sh: no harness named $1 (${!corpus[*]})" >&2; exit 2; }
            harnesses+=("$1"); shift ;;
    esac
done
[ ${#harnesses[@]} -gt 0 ] || harnesses=("${all[@]}")

cd "$repo"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
artifacts="$repo/build/fuzz/artifacts"
mkdir -p "$artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for name in "${harnesses[@]}"; do
    copy="$work/$name"
    mkdir -p "$copy"
    cp -R "fuzz/corpus/${corpus[$name]}/." "$copy/"
    echo "== $name: $seconds s on a copy of fuzz/corpus/${corpus[$name]}"
    "build/fuzz/fuzz/$name" "$copy" -max_total_time="$seconds" -artifact_prefix="$artifacts/$name-" "$@"
done
