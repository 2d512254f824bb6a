#!/bin/sh
# A player with cards, duplicates, silver and a car past rank 2 opens the car list from the hub,
# takes the owned tile to the garage, claims rank 2 from the rank row, upgrades the ready card in
# the cards inventory and goes home, then looks at an unowned car of the extended list in the
# showcase, steps on and returns to the hub; the save then holds rank 2 claimed with its silver
# and the card a level up.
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
    {"Id": "uc_nitro_rare_vortex", "Level": 1, "CarModels": [], "LastLevel": 1},
]
profile["Resources"].update({"uc_engine_common_vortex": 5, "uc_nitro_rare_vortex": 1, "silver": 4000, "xp": 1000,
                             "league_rating_points": 420})
save["Cars"][0]["FinishCount"] = 120
json.dump(save, open(sys.argv[1], "w"))
EDIT
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$data/profile.save"

cat >"$logs/input" <<'INPUT'
wait for Map
wait for StarterPackOffer
Close
Car list
wait for Apex One
Hatch GT
wait for Fuel
Rank 2
wait for Claim
Claim
wait for Rewards
Close
wait 1
Close
wait 1
Upgrade
wait for All cars
Cards
wait for Engine kit (common)
Engine kit (common)
Upgrade
wait 2
Home
wait for Car list
Garage
wait for Fuel
Upgrade
wait for All cars
All cars
wait for Apex One
Compact RS
wait 1
Showcase
wait for Prev
Next
wait 2
Return
wait for Car list
quit
INPUT
"$program" --data "$data" --frames 8000 <"$logs/input" >"$logs/out" 2>"$logs/err"

expect() {
    grep -q -- "$1" "$logs/out" || { echo "never shown: $1"; tail -80 "$logs/out"; exit 1; }
}
expect '^  \[dialog\] CarList'
expect 'rating [0-9]* · blueprints 0/20 · rank points 120'
# 420 cups do not take the Sedan Turbo (its cups figure is 300): its tile says what does.
grep -A1 '\] Sedan Turbo$' "$logs/out" | grep -q '^ *rating [0-9]* · blueprints 0/20 · locked: claimed with its blueprints$' ||
    { echo "the unowned car's tile does not say what locks it"; grep -A1 'Sedan Turbo' "$logs/out" | head -4; exit 1; }
expect '^\[screen\] Garage'
expect '^  \[dialog\] RanksInfoDialog'
expect '^  \[dialog\] Rewards'
expect '^  \[dialog\] CardsInventory'
expect '^  \[dialog\] CarListExtended'
expect '^ *Top speed [0-9]*$'
expect '^\[screen\] Showcase'
expect 'blueprints 0/10'
expect '^    Coupe 84$'
[ "$(grep '^\[screen\]' "$logs/out" | tail -1)" = "[screen] Map" ] || { echo "did not end on the hub"; exit 1; }

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/after.json" <<'CHECK'
import json, sys
save = json.load(open(sys.argv[1]))
profile = save["UserProfileData"]
faults = []
rewards = [r for r in profile["SeriesCarRewards"] if r.get("CarModel") == "hatch_gt"]
if not rewards or rewards[0]["ClaimedRewards"] != [2]: faults.append("claimed %s" % rewards)
cards = {c["Id"]: c for c in profile["CarUpgradeCards"]}
if cards["uc_engine_common_vortex"]["Level"] != 2: faults.append("card level %s" % cards["uc_engine_common_vortex"]["Level"])
if cards["uc_nitro_rare_vortex"]["Level"] != 1: faults.append("other card level %s" % cards["uc_nitro_rare_vortex"]["Level"])
# 800 silver for rank 2, 100 for the card's first upgrade.
if profile["Resources"].get("silver") != 4000 + 800 - 100: faults.append("silver %s" % profile["Resources"].get("silver"))
if profile["Resources"].get("uc_engine_common_vortex") != 3: faults.append("duplicates %s" % profile["Resources"].get("uc_engine_common_vortex"))
if profile.get("TutorialProgress") != 100000: faults.append("tutorial %s" % profile.get("TutorialProgress"))
if faults:
    print("the save is wrong: " + ", ".join(faults))
    sys.exit(1)
CHECK
