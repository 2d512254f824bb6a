#!/bin/sh
# A player with a car low on fuel and damaged opens the garage from the hub, buys a unit of fuel,
# repairs the car, looks at it in show mode, steps to the next car, buys it and taps through its
# claim; the save then holds the refuelled, repaired car and the bought one, owned and active.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
"$save_tool" decipher-save "$data/profile.save" "$logs/profile.json"
now=$(date -u +%Y-%m-%dT%H:%M:%SZ)
# The car's own fields go in front of its others, which the profile left at a full tank.
sed -i -e 's/"Model":"hatch_gt"/"Model":"hatch_gt","Fuel":7,"Health":62,"LastFuelUpdate":"'"$now"'"/' \
       -e 's/"Fuel":10,//' -e 's/"Health":100,//' "$logs/profile.json"
grep -q '"Fuel":7' "$logs/profile.json" || { echo "the car took no fuel level"; exit 1; }
gold_before=$(grep -o '"gold":[0-9]*' "$logs/profile.json" | head -1 | cut -d: -f2)
silver_before=$(grep -o '"silver":[0-9]*' "$logs/profile.json" | head -1 | cut -d: -f2)
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$data/profile.save"

# Presses wait behind the loading overlays; "wait for" holds the next line until its control shows.
cat >"$logs/input" <<'INPUT'
wait for Map
Garage
wait for Fuel
Fuel
wait for Buy one
Buy one
Close
wait for Health
Health
wait for Repair
Repair
wait for Show
Show
wait for Normal
Normal
wait for Next
Next
wait for Buy 3 Gold
Buy 3 Gold
wait for CarClaim
wait 3
tap
wait for CarUpgradeCards
quit
INPUT
"$program" --data "$data" --frames 6000 <"$logs/input" >"$logs/out" 2>"$logs/err"

expect() {
    grep -q "$1" "$logs/out" || { echo "never shown: $1"; tail -80 "$logs/out"; exit 1; }
}
expect '^\[screen\] Garage'
expect '^ *Top speed [0-9][0-9]*$'
expect '^ *\[#*-*\] [0-9]*%$'
expect 'Tier 1, '
expect '^  \[dialog\] RestoreFuel'
expect 'fuel 7/10'
expect 'fuel 8/10'
expect '^  \[dialog\] RestoreHealth'
expect 'health 62/100'
expect '^ *76$'
expect 'Compact RS'
expect '^\[screen\] CarClaim'
expect '^\[screen\] CarUpgradeCards'

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/after.json" "$gold_before" "$silver_before" <<'CHECK'
import json, sys
save = json.load(open(sys.argv[1]))
gold_before, silver_before = int(sys.argv[2]), int(sys.argv[3])
cars = {car["Model"]: car for car in save["Cars"]}
profile = save["UserProfileData"]
faults = []
if cars.get("hatch_gt", {}).get("Fuel") != 8: faults.append("hatch_gt fuel %s" % cars.get("hatch_gt", {}).get("Fuel"))
if cars.get("hatch_gt", {}).get("Health") != 100: faults.append("hatch_gt health %s" % cars.get("hatch_gt", {}).get("Health"))
if "compact_rs" not in cars: faults.append("compact_rs not owned")
if profile.get("ActiveCarModel") != "compact_rs": faults.append("active car %s" % profile.get("ActiveCarModel"))
if profile["Resources"].get("gold") != gold_before - 4: faults.append("gold %s of %s" % (profile["Resources"].get("gold"), gold_before))
if profile["Resources"].get("silver") != silver_before - 76: faults.append("silver %s of %s" % (profile["Resources"].get("silver"), silver_before))
if faults:
    print("the save is wrong: " + ", ".join(faults))
    sys.exit(1)
CHECK
