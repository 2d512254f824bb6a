#!/bin/sh
# With a store that sells, the bank's first gold pack bought from the market is granted once: its
# gold is in the save, with one purchase counted.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
"$save_tool" decipher-save "$data/profile.save" "$logs/profile.json"
gold_before=$(grep -o '"gold":[0-9]*' "$logs/profile.json" | head -1 | cut -d: -f2)

cat >"$logs/input" <<'INPUT'
wait for Races
Market
wait for Small market crate
scroll Market down 2
wait for Watch a video
Buy
wait for Rewards
Close
wait for Watch a video
Close
wait for Races
quit
INPUT
"$program" --data "$data" --store purchased --frames 6000 <"$logs/input" >"$logs/out" 2>"$logs/err"

grep -q '\[dialog\] Rewards' "$logs/out" || { echo "never shown: Rewards"; tail -60 "$logs/out"; exit 1; }
"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/after.json" "$gold_before" <<'CHECK'
import json, sys
profile = json.load(open(sys.argv[1]))["UserProfileData"]
faults = []
if profile["Resources"].get("gold") != int(sys.argv[2]) + 80: faults.append("gold %s of %s" % (profile["Resources"].get("gold"), sys.argv[2]))
if profile.get("PurchasesAmount") != 1: faults.append("purchases %s" % profile.get("PurchasesAmount"))
if faults:
    print("; ".join(faults))
    sys.exit(1)
CHECK
