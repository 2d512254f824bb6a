#!/bin/sh
# The debug tools from the hub: without --debug-menu the profile dialog has no Debug tab; with it
# the password unlocks the panel, 25 gold are added, and the hub's debug track starts a race,
# which writes the debug race's choices. The save then holds 25 more gold.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data work

owned_car_profile "$program" "$save_tool" "$data" "$work"
"$save_tool" decipher-save "$data/profile.save" "$work/before.json"
gold_before=$(grep -o '"gold":[0-9]*' "$work/before.json" | head -1 | cut -d: -f2)

printf '%s\n' 'wait for Map' 'Profile' 'wait for Close' 'wait 1' 'quit' >"$work/plain"
"$program" --data "$data" --seed 1 --frames 4000 <"$work/plain" >"$work/plain.out" 2>"$work/plain.err"
grep -q '\[dialog\] UserProfile' "$work/plain.out" || { echo "no profile dialog"; tail -40 "$work/plain.out"; exit 1; }
if grep -q '\] Debug$\|Password:' "$work/plain.out"; then echo "a Debug tab without --debug-menu"; exit 1; fi

printf '%s\n' 'wait for Map' 'Profile' 'wait for Debug' 'Debug' 'wait for Password' \
    'type Password nightlane' 'type Password nightlane-debug' 'wait for Add' 'set Resource gold' 'type Amount 25' 'Add' \
    'Close' 'wait for Debug track' 'Debug track' 'wait for Start' 'Start' 'wait for Pause' 'wait 1' 'quit' >"$work/input"
"$program" --data "$data" --seed 1 --debug-menu --frames 20000 <"$work/input" >"$work/out" 2>"$work/err"
expect() {
    grep -q -- "$1" "$work/out" || { echo "never shown: $1"; tail -80 "$work/out"; exit 1; }
}
expect 'Password: ""'
expect 'Resource: gold'
expect '\[screen\] DebugTrack'
expect '\[screen\] Race'
expect 'CPU: .* FPS'
expect '\[window\] CPU: [0-9.]* FPS'
test -f "$data/DebugRaceData" || { echo "no DebugRaceData"; exit 1; }
grep -q '"members"' "$data/DebugRaceData" || { echo "DebugRaceData holds no members"; exit 1; }

"$save_tool" decipher-save "$data/profile.save" "$work/after.json"
gold_after=$(grep -o '"gold":[0-9]*' "$work/after.json" | head -1 | cut -d: -f2)
test "$gold_after" -eq $((gold_before + 25)) || { echo "gold $gold_after, was $gold_before"; exit 1; }

if "$program" --debug-menu --version >/dev/null 2>&1; then :; else
    echo "--debug-menu refused by a build with the debug tools"; exit 1
fi
