#!/bin/sh
# A player who owns a car starts the free ride from the hub, drives with the on-screen buttons,
# switches the steering, leaves from the pause, sees the prizes and is back on the map; input is
# played from a file in fast-step.
set -eu
program=$1 save_tool=$2
data=$(mktemp -d)
logs=${KEEP_LOGS:-$(mktemp -d)}
trap 'rm -rf "$data"; [ -n "${KEEP_LOGS:-}" ] || rm -rf "$logs"' EXIT
unset NIGHTLANE_SERVER || true
. "$(dirname "$0")/../common/owned_car_profile.sh"

owned_car_profile "$program" "$save_tool" "$data" "$logs"

# Every spawn point faces a prize down its road: seven seconds of gas reach it.
cat >"$logs/input" <<'INPUT'
wait for Free ride
Free ride
wait for Gas
hold Gas
wait 7
hold Left
wait 1
release Left
hold Right
wait 1
release
ControlSwitch
Pause
Leave
wait for Next
Next
wait for Map
wait 1
INPUT
"$program" --data "$data" --frames 4000 --seed 25 <"$logs/input" >"$logs/out" 2>"$logs/err"

expect() {
    grep -q "$1" "$logs/out" || { echo "never shown: $1"; tail -80 "$logs/out"; tail -20 "$logs/err"; exit 1; }
}
expect '^\[screen\] RaceFreeRide'
expect 'Prizes: 0/30'
expect '300:00:00\|299:5'
expect 'prize [0-9]* m'
expect 'Prizes: [1-9][0-9]*/30'
expect 'Steering: tilt'
expect '\[dialog\] RaceRewardsLeague'
# Back on the map after the rewards.
tail -n 240 "$logs/out" | grep -q "^\[screen\] Map" || { echo "the ride did not end on the map"; tail -40 "$logs/out"; exit 1; }
