#!/bin/sh
# A player without silver repairs the car from the garage: the silver alert prices the missing
# silver in gold, the exchange pays it and shows it in "Rewards", and the repair then goes
# through; the top bar's gold button opens the market at its gold section. The save then holds
# one gold less, no silver and a whole car.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
"$save_tool" decipher-save "$data/profile.save" "$logs/profile.json"
sed -i -e 's/"Model":"hatch_gt"/"Model":"hatch_gt","Health":62/' -e 's/"Health":100,//' \
       -e 's/"silver":[0-9]*/"silver":0/' "$logs/profile.json"
grep -q '"Health":62' "$logs/profile.json" || { echo "the car took no damage"; exit 1; }
grep -q '"silver":0' "$logs/profile.json" || { echo "the profile kept its silver"; exit 1; }
gold_before=$(grep -o '"gold":[0-9]*' "$logs/profile.json" | head -1 | cut -d: -f2)
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$data/profile.save"

cat >"$logs/input" <<'INPUT'
wait for Map
Garage
wait for Health
Health
wait for Repair
Repair
wait for SilverAlert
Exchange
wait for Rewards
Close
wait for Repair
Repair
wait for Return
Return
wait for Gold
Gold
wait 2
quit
INPUT
"$program" --data "$data" --frames 6000 <"$logs/input" >"$logs/out" 2>"$logs/err"

expect() {
    grep -q "$1" "$logs/out" || { echo "never shown: $1"; tail -80 "$logs/out"; exit 1; }
}
expect '^ *\[dialog\] SilverAlert'
expect '^ *76$'
expect '^ *1$'
expect '\[dialog\] Rewards'
expect '\[dialog\] Market'

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/after.json" "$gold_before" <<'CHECK'
import json, sys
save = json.load(open(sys.argv[1]))
gold_before = int(sys.argv[2])
cars = {car["Model"]: car for car in save["Cars"]}
resources = save["UserProfileData"]["Resources"]
faults = []
if resources.get("gold") != gold_before - 1: faults.append("gold %s of %s" % (resources.get("gold"), gold_before))
if resources.get("silver") != 0: faults.append("silver %s" % resources.get("silver"))
if cars.get("hatch_gt", {}).get("Health") != 100: faults.append("health %s" % cars.get("hatch_gt", {}).get("Health"))
if faults:
    print("; ".join(faults))
    sys.exit(1)
CHECK
