#!/bin/sh
# A player with upgrade cards opens the car's upgrade screen from the garage, opens the engine slot,
# upgrades its best card in the card dialog, raises the slot a level, installs the card, pours
# free car experience into the car and goes back through the garage to the hub; the save then
# holds the installed, upgraded card, the raised slot and car level, and the amounts spent gone.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
"$save_tool" decipher-save "$data/profile.save" "$logs/profile.json"
python3 - "$logs/profile.json" <<'EDIT'
import json, sys
save = json.load(open(sys.argv[1]))
profile = save["UserProfileData"]
profile["CarUpgradeCards"] = [
    {"Id": "uc_engine_common_vortex", "Level": 1, "CarModels": [], "LastLevel": 1},
    {"Id": "uc_engine_rare_vortex", "Level": 1, "CarModels": [], "LastLevel": 1},
]
profile["Resources"].update({"uc_engine_common_vortex": 5, "uc_engine_rare_vortex": 1, "silver": 4000,
                             "xp": 1000, "carXP_free": 500})
save["Cars"][0]["SlotLevels"] = [3, 1, 1, 1, 1, 1]
json.dump(save, open(sys.argv[1], "w"))
EDIT
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$data/profile.save"

cat >"$logs/input" <<'INPUT'
wait for Map
wait for StarterPackOffer
Close
Garage
wait for Upgrade
Upgrade
wait for Engine
Engine
wait for Engine kit (common)
Engine kit (common)
wait for Card
Card
wait for CarCardInfo
Upgrade
wait 1
Upgrade slot
wait 0.5
Install
wait 1
Level up
wait 2
Return
wait for Garage
wait for Return
Return
wait for Map
wait 1
INPUT
"$program" --data "$data" --frames 6000 <"$logs/input" >"$logs/out" 2>"$logs/err"

expect() {
    grep -q "$1" "$logs/out" || { echo "never shown: $1"; tail -80 "$logs/out"; exit 1; }
}
expect '^\[screen\] CarUpgradeCards'
expect 'rating [0-9]'
expect 'Level 1/3'
expect 'car xp 500/20'
expect 'Engine cards'
expect '^ *+[0-9][0-9]*$'
expect '\[dialog\] CarCardInfo'
expect 'next upgrade: 10 xp'
grep '^\[screen\]' "$logs/out" | tail -1 | grep -q 'Map$' || { echo "not back on the map"; tail -40 "$logs/out"; exit 1; }

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/after.json" <<'CHECK'
import json, sys
save = json.load(open(sys.argv[1]))
profile = save["UserProfileData"]
car = save["Cars"][0]
cards = {c["Id"]: c for c in profile["CarUpgradeCards"]}
res = profile["Resources"]
faults = []
if cards["uc_engine_common_vortex"]["Level"] != 2: faults.append("card level %s" % cards["uc_engine_common_vortex"]["Level"])
if res.get("uc_engine_common_vortex") != 3: faults.append("duplicates %s" % res.get("uc_engine_common_vortex"))
if car["UpgradeCards"][0] != "uc_engine_common_vortex": faults.append("engine slot %s" % car["UpgradeCards"][0])
if car["SlotLevels"][0] != 4: faults.append("slot level %s" % car["SlotLevels"][0])
if car["FinishCount"] != 20: faults.append("car experience %s" % car["FinishCount"])
if res.get("carXP_free") != 480: faults.append("free car xp %s" % res.get("carXP_free"))
# The card's first step costs 100 silver, the slot's third level 500.
if res.get("silver") != 3400: faults.append("silver %s" % res.get("silver"))
if res.get("xp") != 1010: faults.append("xp %s" % res.get("xp"))
if faults:
    print("the save is wrong: " + ", ".join(faults))
    sys.exit(1)
CHECK
