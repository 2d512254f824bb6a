#!/bin/sh
# A player at the terminal drives a quick race by the HUD's driving buttons: holding Left moves
# the car to a lane further left, holding Right back to the right, and Nitro starts a burn, which
# the message line counts.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"

# The buttons show from the start on; the marks split the view into the three stretches.
printf '%s\n' 'wait for Race' Race 'wait for Left' 'wait 0.5' 'hold Left' 'wait 2' 'release Left' 'wait 1' \
  'hold Right' 'wait 2' 'release' 'wait 1' Nitro 'wait 1' quit >"$logs/input"
"$program" --data "$data" --frames 6000 --seed 3 <"$logs/input" >"$logs/out" 2>"$logs/err"

fail() { echo "$1"; tail -80 "$logs/out"; exit 1; }
grep -q 'Unknown\|Nothing called' "$logs/out" && fail "a line was not understood"
# The player's lane, view by view, without repeats.
awk '/lane [0-9] \|[^|]*P/ { print $2 }' "$logs/out" | uniq >"$logs/lanes"
first=$(head -1 "$logs/lanes")
lowest=$(sort -n "$logs/lanes" | head -1)
last=$(tail -1 "$logs/lanes")
[ -n "$first" ] || fail "no road strip with the player"
[ "$lowest" -lt "$first" ] || fail "holding Left never left lane $first"
[ "$last" -gt "$lowest" ] || fail "holding Right never came back from lane $lowest"
grep -q 'NITRO: ' "$logs/out" || fail "the nitro button started no burn"
