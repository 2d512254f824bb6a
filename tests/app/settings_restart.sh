#!/bin/sh
# The program started twice on one data folder keeps the user settings of the first run.
set -eu
program=$1
data=$(mktemp -d)
# Kept outside the data folder: a start that makes a new profile clears that folder.
expected=$(mktemp)
trap 'rm -rf "$data" "$expected"' EXIT

"$program" --data "$data" --frames 10 </dev/null >/dev/null 2>&1
[ -f "$data/settings" ] || { echo "the first run wrote no settings"; exit 1; }
grep -q '"GraphicsQualityApplyed": true' "$data/settings" || { echo "the first run chose no quality"; exit 1; }

# The player's choice, as the settings screen would store it.
sed -i 's/"MuteAudio": false/"MuteAudio": true/' "$data/settings"
cp "$data/settings" "$expected"

"$program" --data "$data" --frames 10 </dev/null >/dev/null 2>&1
cmp -s "$data/settings" "$expected" || { echo "the second run changed the settings:"; cat "$data/settings"; exit 1; }
