#!/bin/sh
# A player who owns a car opens the arena from the hub, picks the car from the league car list and
# pays one fuel for a league race; input is played from a file in fast-step.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
counter() { grep -o '"SettingsRaceButtonStartCounter":[0-9]*' "$1" | cut -d: -f2; }
before=$(counter "$logs/profile.json")

# Race is pressed twice: the second press waits behind the covering overlays, so one fuel is paid.
# "back" waits behind them too, so the input ends only once the race screen is up.
printf 'wait for Map\nArena\nwait for Car list\nCar list\nwait for Hatch GT\nHatch GT\nwait for Race\nRace\nRace\nback\n' >"$logs/input"
"$program" --data "$data" --frames 4000 <"$logs/input" >"$logs/out" 2>"$logs/err"

expect() {
    grep -q "$1" "$logs/out" || { echo "never shown: $1"; tail -60 "$logs/out"; exit 1; }
}
expect '^\[screen\] ArenaDetails'
expect '^\[screen\] TourCarListScreen'
expect '^\[screen\] GarageArena'
expect '^\[screen\] Race'
"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
grep -q '"fuel":9[,}]' "$logs/after.json" || { echo "the race did not take one fuel of ten"; grep -o '"fuel":[0-9]*' "$logs/after.json"; exit 1; }
after=$(counter "$logs/after.json")
[ "$after" -eq $((before + 1)) ] || { echo "the start counter went from $before to $after"; exit 1; }
grep -q '"ActiveCarModel":"hatch_gt"' "$logs/after.json" || { echo "the raced car is not the active one"; exit 1; }
