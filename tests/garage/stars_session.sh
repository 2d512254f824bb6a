#!/bin/sh
# A player one star up with half the blueprints it needs opens Stars in the garage, buys the
# missing blueprints from the blueprint alert, buys the star, watches the level-up presentation
# and goes back through the upgrade screen and the garage to the hub; the save then holds the
# car at two stars, the blueprints, gold and silver spent and the experience gained.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
"$save_tool" decipher-save "$data/profile.save" "$logs/profile.json"
python3 - "$logs/profile.json" <<'EDIT'
import json, sys
save = json.load(open(sys.argv[1]))
save["UserProfileData"]["Resources"]["bp_hatch_gt"] = 10
json.dump(save, open(sys.argv[1], "w"))
EDIT
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$data/profile.save"
cp "$logs/profile.json" "$logs/before.json"

cat >"$logs/input" <<'INPUT'
wait for Map
Garage
wait for Stars
Stars
wait for CarStarsUpgradeInfoDialog
Upgrade
wait for BlueprintsAlert
Buy
wait 0.5
Upgrade
wait for CarLevelUp
wait for Return
Return
wait for CarUpgradeCards
wait 1
Return
wait for Garage
wait 1
Return
wait for Map
wait 1
INPUT
"$program" --data "$data" --frames 6000 <"$logs/input" >"$logs/out" 2>"$logs/err"

expect() {
    grep -q -- "$1" "$logs/out" || { echo "never shown: $1"; tail -80 "$logs/out"; exit 1; }
}
expect '\[dialog\] CarStarsUpgradeInfoDialog'
expect '10/20'
expect '+10%'
expect '\[dialog\] .*BlueprintsAlert'
expect '^ *30$'
expect '\[screen\] CarLevelUp'
expect '^\[screen\] CarUpgradeCards'
grep '^\[screen\]' "$logs/out" | tail -1 | grep -q 'Map$' || { echo "not back on the map"; tail -40 "$logs/out"; exit 1; }

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/before.json" "$logs/after.json" <<'CHECK'
import json, sys
before = json.load(open(sys.argv[1]))
after = json.load(open(sys.argv[2]))
was = before["UserProfileData"]["Resources"]
res = after["UserProfileData"]["Resources"]
car = after["Cars"][0]
faults = []
if car["Stars"] != 2: faults.append("stars %s" % car["Stars"])
if res.get("bp_hatch_gt") != 0: faults.append("blueprints %s" % res.get("bp_hatch_gt"))
if res.get("gold") != was["gold"] - 30: faults.append("gold %s of %s" % (res.get("gold"), was["gold"]))
if res.get("silver") != was["silver"] - 1000: faults.append("silver %s of %s" % (res.get("silver"), was["silver"]))
if res.get("xp") != was.get("xp", 0) + 100: faults.append("xp %s" % res.get("xp"))
if faults:
    print("the save is wrong: " + ", ".join(faults))
    sys.exit(1)
CHECK
