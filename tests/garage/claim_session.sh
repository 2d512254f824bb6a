#!/bin/sh
# A player who owns a car and holds the claim price of a second one reaches the claim screen on
# the way to the hub, taps on to the second car's upgrade cards and finds it owned and active; the
# next start lands on the hub with the garage badge lit, as the first car can take its second star.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
"$save_tool" decipher-save "$data/profile.save" "$logs/profile.json"
# The new profile may hold either blueprint already (at 0): its entry goes before the new one is put in.
sed -i -e 's/"bp_compact_rs":[0-9]*,//' -e 's/"bp_hatch_gt":[0-9]*,//' \
       -e 's/"Resources":{/"Resources":{"bp_compact_rs":10,"bp_hatch_gt":20,/' "$logs/profile.json"
grep -q '"bp_compact_rs":10' "$logs/profile.json" || { echo "the profile took no blueprints"; exit 1; }
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$data/profile.save"

expect() {
    grep -q "$1" "$2" || { echo "never shown: $1"; tail -60 "$2"; exit 1; }
}
# The tap is taken once the claim's overlay has gone; "back" waits behind the overlays, so the
# input ends only once the upgrade cards are up.
printf 'wait for CarClaim\nwait 3\ntap\nwait for CarUpgradeCards\nback\n' >"$logs/input"
"$program" --data "$data" --frames 4000 <"$logs/input" >"$logs/out" 2>"$logs/err"
expect '^\[screen\] CarClaim' "$logs/out"
expect '^\[screen\] CarUpgradeCards' "$logs/out"
expect 'Compact RS' "$logs/out"

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
grep -q '"ActiveCarModel":"compact_rs"' "$logs/after.json" || { echo "the claimed car is not the active one"; exit 1; }
grep -q '"Model":"compact_rs"' "$logs/after.json" || { echo "the claimed car is not owned"; exit 1; }
grep -q '"bp_compact_rs":0' "$logs/after.json" || { echo "the claim did not spend the blueprints"; exit 1; }

printf 'wait for Map\nwait 1\n' >"$logs/input2"
"$program" --data "$data" --frames 3000 <"$logs/input2" >"$logs/out2" 2>"$logs/err2"
expect '^\[screen\] Map' "$logs/out2"
if grep -q '^\[screen\] CarClaim' "$logs/out2"; then echo "the claim was offered again"; exit 1; fi
expect '(!)' "$logs/out2"
