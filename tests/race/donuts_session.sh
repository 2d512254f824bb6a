#!/bin/sh
# A player who owns a car starts the donuts game from the hub, keeps the needle in its band with
# the pedal until the five donuts are done, closes the win and is back on the map with the win
# counted; input is played from a file.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"

# The pedal held through the run-up lifts the needle into its band at the start; then short
# releases and holds keep it there.
{
    printf 'wait for Map\nSelect race\nwait for Donuts\nDonuts\nwait for Pedal\nhold Pedal\nwait 3.2\n'
    i=0
    while [ $i -lt 40 ]; do
        printf 'release\nwait 0.3\nhold Pedal\nwait 0.3\n'
        i=$((i + 1))
    done
    printf 'release\nwait for DonutsWin\nClose\nwait for Map\nwait 1\n'
} >"$logs/input"
"$program" --data "$data" --seed 3 --frames 9000 <"$logs/input" >"$logs/out" 2>"$logs/err"

expect() {
    grep -q "$1" "$logs/out" || { echo "never shown: $1"; tail -80 "$logs/out"; exit 1; }
}
expect '^\[screen\] Donuts'
expect ' 3/5$'
expect 'increase 180°–250°'
expect '\[dialog\] DonutsWin'
grep '^\[screen\]' "$logs/out" | tail -1 | grep -q 'Map$' || { echo "not back on the map"; tail -40 "$logs/out"; exit 1; }
"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
grep -q '"DailyWinsTotal":1' "$logs/after.json" || { echo "the win was not counted"; exit 1; }

# Today's figure-eight challenge, from the hub's challenge list: its win opens the crate and then the rest of its prizes, and
# is recorded as won.
{
    printf 'wait for Challenges\nChallenges\nwait for eight\neight\nwait for Pedal\nhold Pedal\nwait 3.5\n'
    i=0
    while [ $i -lt 60 ]; do
        printf 'release\nwait 0.3\nhold Pedal\nwait 0.3\n'
        i=$((i + 1))
    done
    printf 'release\nwait for DonutsWin\nClose\nwait for LeagueCrateOpeningDialog\nwait for Skip\nSkip\nwait 0.5\nwait for Continue\nwait 0.5\nContinue\nwait for Rewards\nClose\nwait for Map\nwait 1\n'
} >"$logs/input"
"$program" --data "$data" --seed 3 --frames 12000 <"$logs/input" >"$logs/out" 2>"$logs/err"
expect '\[dialog\] LeagueCrateOpeningDialog'
expect '\[dialog\] Rewards'
"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
grep -q '"ChallengesProgress":1' "$logs/after.json" || { echo "the challenge was not counted"; exit 1; }
grep -q '"ChallengesComplete":\[[0-9]' "$logs/after.json" || { echo "the challenge was not recorded"; exit 1; }
grep -q '"DailyWinsTotal":2' "$logs/after.json" || { echo "the second win was not counted"; exit 1; }
