#!/usr/bin/env bash
# Files in the data folder are anyone's to edit. Text from them (an item's key and uid in the save, keys
# of preferences.json and localization.json, a notification's title and text) reaches the log escaped:
# a newline cannot forge an "[error]" line, an escape cannot drive the terminal. A preferences.json or
# notifications.json the game cannot read is left as it is, said once, and the game plays on.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
orvane="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

. "$here/RunGame.sh"

# A save that holds an item, then the item's key and uid swapped for hostile text of the same length.
{ cat "$here/TalkThroughTheIntro.txt"; printf 'frames 60\ngive item New_Pistol 2 5\nsave\n'; } >"$dir/give.txt"
run "give" 0 "$dir/give.txt"
uid="$(sed -n 's/.*gave New_Pistol rarity 2 level 5 tier 3: \([0-9a-f]\{32\}\).*/\1/p' "$dir/out" | head -n 1)"
[ -n "$uid" ] || fail "no uid after give item"
UID_="$uid" perl -0777 -pi -e '
    my $uid = "\r\n[error] forged uid \e[31m";
    $uid .= "." x (32 - length $uid);
    s/New_Pistol/\n[error]\e[/g;
    s/$ENV{UID_}/$uid/g;
' "$dir/data/data"
grep -qF "New_Pistol" "$dir/data/data" && fail "the save still names the item"

# Settings and a notification due long ago, each with the same kind of text.
printf '{"FirstGameLoadCompleted": 1, "x\\n[error] forged key\\u001b[31m": [1]}' >"$dir/data/preferences.json"
printf '{"SelectedLocale": "en", "y\\n[error] forged locale\\u001b[31m": null}' >"$dir/data/localization.json"
cat >"$dir/data/notifications.json" <<'EOF2'
{"pending": [{"id": 1, "channel": "NORMAL_PUSH", "title": "t\n[error] forged title\u001b[31m",
              "text": "x\r\n[error] forged text\u001b[2J", "fireTicks": 0}]}
EOF2
timeout 60 "$orvane" --headless --fast --frames 120 --verbose --data-dir "$dir/data" >"$dir/out" 2>&1 </dev/null
rc=$?
[ "$rc" -eq 0 ] || fail "the hostile files: exit $rc, not 0"
grep -q $'\e' "$dir/out" && fail "an escape reached the output raw"
grep -q $'\r' "$dir/out" && fail "a carriage return reached the output raw"
grep -q '^\[error\] forged' "$dir/out" && fail "a file forged an error line"
for text in 'has the key "\x0a[error]\x1b["' '\x0d\x0a[error] forged uid \x1b[31m' \
    "ignoring 'x\\x0a[error] forged key\\x1b[31m'" "ignoring 'y\\x0a[error] forged locale\\x1b[31m'" \
    '"t\x0a[error] forged title\x1b[31m" on "NORMAL_PUSH" fell due: x\x0d\x0a[error] forged text\x1b[2J'; do
    grep -qF -- "$text" "$dir/out" || fail "no escaped $text in the log"
done
[ "$failures" -eq 0 ] || cat -v "$dir/out"

# Settings the game cannot read are the player's all the same: kept byte for byte, said once.
rm -rf "$dir/kept"
mkdir "$dir/kept"
printf '{"FirstGameLoadCompleted": 1, "MusicVolume": 0.' >"$dir/kept/preferences.json"
printf '["not", "a journal"]' >"$dir/kept/notifications.json"
cp "$dir/kept/preferences.json" "$dir/prefs.before"
cp "$dir/kept/notifications.json" "$dir/journal.before"
timeout 60 "$orvane" --headless --fast --frames 120 --data-dir "$dir/kept" >"$dir/out" 2>&1 </dev/null
rc=$?
[ "$rc" -eq 0 ] || fail "unreadable settings: exit $rc, not 0"
cmp -s "$dir/prefs.before" "$dir/kept/preferences.json" || fail "preferences.json was written over"
cmp -s "$dir/journal.before" "$dir/kept/notifications.json" || fail "notifications.json was written over"
[ "$(grep -c "preferences.json' is malformed; it is kept as it is" "$dir/out")" -eq 1 ] ||
    fail "the unreadable preferences are not said once"
[ "$(grep -c "notifications.json is not a notification journal; it is kept as it is" "$dir/out")" -eq 1 ] ||
    fail "the unreadable journal is not said once"
grep -qF "orvane: saved to $dir/kept/data" "$dir/out" || fail "unreadable settings: the game did not save"

[ "$failures" -eq 0 ] || { cat "$dir/out"; exit 1; }
echo "text from the data folder was escaped and unreadable settings were kept"
