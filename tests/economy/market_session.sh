#!/bin/sh
# A player with 300 gold and some experience on the hub: the starter pack pops up and is bought;
# the market sells a daily crate, a market crate, a silver pack and a code's goods, and a bank
# pack says the store is unavailable. The save then holds the offer claimed, the market seen,
# the code used, its gold and silver, the pack's silver and no money purchase.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
"$save_tool" decipher-save "$data/profile.save" "$logs/profile.json"
sed -i -e 's/"gold":[0-9]*/"gold":300/' -e 's/"xp":0/"xp":100/' "$logs/profile.json"
grep -q '"gold":300' "$logs/profile.json" || { echo "the profile kept its gold"; exit 1; }
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$data/profile.save"

cat >"$logs/input" <<'INPUT'
wait for StarterPackOffer
Buy
wait for Rewards
Close
wait for Races
Market
wait for Gold crate
Gold crate
wait for MarketConfirmation
BuyActive
wait for LeagueCrateOpeningDialog
back
wait for Small market crate
scroll Market down
Small market crate
wait for MarketCrateInfo
OpenForGold
wait for LeagueCrateOpeningDialog
back
wait for Small market crate
scroll Market down
wait for Watch a video
Buy
wait for Message
OK
wait for Watch a video
scroll Market down
wait for Pack 1
Pack 1
wait for MarketConfirmation
BuyActive
wait for Rewards
Close
wait for Pack 1
type Code 2024
wait for Rewards
Close
wait for Pack 1
Close
wait for Races
quit
INPUT
"$program" --data "$data" --seed 3 --frames 20000 <"$logs/input" >"$logs/out" 2>"$logs/err"

expect() {
    grep -q "$1" "$logs/out" || { echo "never shown: $1"; tail -80 "$logs/out"; exit 1; }
}
expect '\[dialog\] StarterPackOffer'
expect 'Active 4[78]:[0-5][0-9]:[0-5][0-9]'
expect '150 Gold'
expect '\[dialog\] Market'
expect '\[dialog\] MarketConfirmation'
expect '\[dialog\] MarketCrateInfo'
expect 'The store is not available.'

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/after.json" <<'CHECK'
import json, sys
save = json.load(open(sys.argv[1]))
profile = save["UserProfileData"]
resources = profile["Resources"]
faults = []
offers = profile["Bank"]["SpecialOffers"]
if not any(o["Id"] == 1 and o["IsClaimed"] for o in offers): faults.append("offer 1 not claimed: %s" % offers)
if not profile["LeagueMarket"]["IsUpdatedChecked"]: faults.append("market not marked seen")
if profile.get("Codes") != [1]: faults.append("codes %s" % profile.get("Codes"))
if profile.get("PurchasesAmount") != 0: faults.append("purchases %s" % profile.get("PurchasesAmount"))
# 300 - 150 (offer) - 19 (the daily crate at 25 less a quarter) - 15 (market crate) - 10 (pack) + 50 (code),
# and on top what the two crates rolled (the gold crate always holds gold and silver)
if resources.get("gold", 0) <= 156: faults.append("gold %s" % resources.get("gold"))
# 4000 at the start + 20000 (offer) + 1000 (pack) + 5000 (code), and the crates' silver
if resources.get("silver", 0) <= 30000: faults.append("silver %s" % resources.get("silver"))
if faults:
    print("; ".join(faults))
    sys.exit(1)
CHECK
