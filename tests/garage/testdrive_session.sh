#!/bin/sh
# A player who owns a car opens the test drive from the hub and starts it for the ticket; back
# without a ticket, the screen counts down to the next one, Start opens the ticket alert and Map
# leads to the hub. With a second car, the donuts car selection starts the donuts game with the
# car picked, made the active one. Input is played from files in fast-step.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"

fail() { echo "$1"; tail -60 "$logs/out"; exit 1; }
expect() { grep -q "$1" "$logs/out" || fail "never shown: $1"; }

printf 'wait for Map\nTest drive\nwait for Start\nStart\nwait for Race\nwait 1\nquit\n' >"$logs/input"
"$program" --data "$data" --frames 4000 <"$logs/input" >"$logs/out" 2>"$logs/err"
expect '^\[screen\] Testdrive'
expect '^    1 wins$'
expect '(current)'
expect '^\[screen\] Race'
"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/after.json" <<'PY'
import json, sys
profile = json.load(open(sys.argv[1]))
amount = profile["UserProfileData"]["Resources"].get("testdrive_ticket")
if amount != 0:
    sys.exit(f"the ticket was not spent: {amount}")
PY

printf 'wait for Map\nTest drive\nwait for Start\nwait 1\nStart\nwait for Close\nClose\nwait 1\nMap\nwait for Map\nwait 1\n' >"$logs/input"
"$program" --data "$data" --frames 4000 <"$logs/input" >"$logs/out" 2>"$logs/err"
expect 'Recharge in 0[0-3]:[0-5][0-9]:[0-5][0-9]'
expect '\[dialog\] TestdriveTicketAlert'
tail -240 "$logs/out" | grep -q '^\[screen\] Map' || fail "Map did not lead to the hub"
"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
grep -q '"testdrive_ticket":0' "$logs/after.json" || fail "the alert spent something"

# A second car, rated above the first.
sed -i 's/"Cars":\[{/"Cars":[{"Model":"muscle_v8","IsActive":true,"Stars":3},{/' "$logs/after.json"
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/after.json" "$data/profile.save"
printf 'wait for Map\nDonuts car\nwait for muscle_v8\nwait for hatch_gt\nmuscle_v8\nwait for Pedal\nwait 1\nquit\n' >"$logs/input"
"$program" --data "$data" --frames 4000 <"$logs/input" >"$logs/out" 2>"$logs/err"
expect '^\[screen\] CarSelectionDonuts'
expect '^\[screen\] Donuts'
grep -A2 '^    \[1\] Muscle V8$' "$logs/out" | grep -q '^    \[2\] Hatch GT$' || fail "the cars were not listed best first"
"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
grep -q '"ActiveCarModel":"muscle_v8"' "$logs/after.json" || fail "the picked car is not the active one"
