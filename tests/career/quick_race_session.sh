#!/bin/sh
# A player who owns a car starts the game, steps through the cars on the hub, presses the race
# button and sees the rivals, the loading panel and the race screen; input is played from a file.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"

# The load runs on workers: the input waits for the hub in real time, however fast the frames go.
# "back" waits behind the loading overlays, so the input ends only once the race screen is up.
printf 'wait for Map\nNext car\nPrevious car\nRace\nback\n' >"$logs/input"
"$program" --data "$data" --frames 3000 <"$logs/input" >"$logs/out" 2>"$logs/err"

expect() {
    grep -q "$1" "$logs/out" || { echo "never shown: $1"; tail -60 "$logs/out"; exit 1; }
}
expect '^\[screen\] Map'
expect 'not owned'
expect 'Looking for rivals'
expect '^\[overlay\] SplashScreenRace'
expect '^\[screen\] Race'
# The car stepped back to is the owned one, saved as the active car.
"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
grep -q '"ActiveCarModel":"hatch_gt"' "$logs/after.json" || { echo "the active car changed"; exit 1; }
