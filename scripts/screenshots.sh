#!/usr/bin/env bash
# Takes the gallery's screenshots into docs/screenshots/ (or the folder given): a first start with its
# intro, the heads-up display in the city once the intro is talked through, and each window the debug
# console can open, shown over that same game. Builds the release game first, as scripts/run.sh does;
# without a display it runs on a virtual one (Xvfb).
#   scripts/screenshots.sh [FOLDER]
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    command -v xvfb-run >/dev/null 2>&1 || { echo "screenshots: no display and no xvfb-run (scripts/deps.sh installs it)" >&2; exit 1; }
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
out="$(realpath -m "${1:-$repo/docs/screenshots}")"
(
    cd "$repo"
    scripts/deps.sh
    cmake --preset release >/dev/null
    cmake --build --preset release --target orvane
)
orvane="$repo/build/release/app/orvane"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# One run of the game on the data folder $1 with the script $2, its picture written to $3 at the end.
# Verbose, so that the start's list of windows (below) is in the output.
shoot() {
    if ! timeout 120 "$orvane" --fast --seed 1 --verbose --data-dir "$1" --script "$2" --screenshot "$3" >"$work/out" 2>&1 </dev/null; then
        echo "screenshots: the run for $(basename "$3") failed:" >&2
        tail -n 5 "$work/out" >&2
        rm -f "$3"
        return 1
    fi
    echo "screenshots: $3"
}

# A first start: the intro's dialogue on screen.
printf 'frames 200\n' >"$work/first.txt"
shoot "$work/first" "$work/first.txt" "$out/first-start.png"

# The same first start talked through and the intro skipped: the city under the heads-up display.
{ cat "$repo/tests/app/TalkThroughTheIntro.txt"; printf 'frames 120\n'; } >"$work/hud.txt"
shoot "$work/city" "$work/hud.txt" "$out/hud-in-the-city.png"
# The windows the console opens are those with a presenter, as the game lists them while it starts.
windows="$(sed -n 's/^Provided presenter: .* with key: \(.*\)$/\1/p' "$work/out" | grep -vx HUD | sort -u)"

# Each window over a copy of that game, so that one window's doings do not show in the next.
failed=0
for key in $windows; do
    rm -rf "$work/window"
    cp -r "$work/city" "$work/window"
    rm -f "$work/window/lock"
    case "$key" in
        # The business window shows a business: the Woodmill, with money to restock it.
        FreshBusinessView) printf 'give Money 1000\nopen business Woodmill\nframes 60\n' ;;
        # The timed business's window and its manager picker: the pawn shop, unlocked, from its building.
        Business | SelectManager)
            printf 'reward business PawnShop\nwait 3\ntap ItemAction\nwait 3\nclose RateUs\ngive Apple 100\nteleport -25 13\nwait 1\n'
            printf 'tap inner Action ItemAction\nframes 60\n'
            [ "$key" = Business ] || printf 'tap inner Manager Equip\nframes 60\n' ;;
        *) printf 'open %s\nframes 60\n' "$key" ;;
    esac >"$work/window.txt"
    shoot "$work/window" "$work/window.txt" "$out/window-$key.png" || failed=$((failed + 1))
done
[ "$failed" -eq 0 ] || { echo "screenshots: $failed window(s) could not be shown" >&2; exit 1; }
