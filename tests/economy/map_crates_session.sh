#!/bin/sh
# A player back on the hub with 500 silver, 12 cups and a silver crate reserved: the prizes fly
# in and the crate takes slot 1. Its info dialog shows the chances, starts the unlock, and then
# opens the crate for its 18 gold; the crate dialog runs to its end with the extra-card offer.
# The silver static crate, full with the 12 cups, is claimed and opened. The save then holds no
# slot, 38 gold (50, less 18, plus each silver crate's 3), two silver crates dispensed and the
# silver static crate at the 2 cups beyond its target.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

fail() { echo "$1"; tail -60 "$2"; exit 1; }

owned_car_profile "$program" "$save_tool" "$data" "$logs"
"$save_tool" decipher-save "$data/profile.save" "$logs/profile.json"
python3 - "$logs/profile.json" <<'EDIT'
import json, sys
doc = json.load(open(sys.argv[1]))
user = doc["UserProfileData"]
user["Resources"]["gold"] = 50
user["ReservedPrizes"] = {"silver": 500, "league_rating_points": 12, "crate_silver_1": 1}
user["CrateSlots"] = []
json.dump(doc, open(sys.argv[1], "w"), separators=(",", ":"))
EDIT
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$data/profile.save"

{
    printf 'wait for Map\nwait 2\nSlot 1\nwait for LeagueCrateInfo\nChances\nwait for CrateChanceInfoDialog\n'
    printf 'Close\nwait 0.5\nStart unlock\nwait 1\nSlot 1\nwait for LeagueCrateInfo\nOpen now\n'
    printf 'wait for LeagueCrateOpeningDialog\nwait for Skip\nSkip\nwait for Extra card (video)\nwait 0.5\nContinue\n'
    printf 'wait 1\nClaim\nwait for LeagueCrateOpeningDialog\nwait for Skip\nSkip\nwait 1.5\nContinue\nwait 1\nquit\n'
} >"$logs/input"
"$program" --data "$data" --seed 3 --frames 6000 <"$logs/input" >"$logs/out" 2>"$logs/err"

grep -q "^ *+500" "$logs/out" || fail "the silver did not fly" "$logs/out"
# A pipe gets the view one text a line: the slot's and the top bar's texts follow each other.
follows() {
    python3 - "$logs/out" "$@" <<'SEQ'
import sys
lines = [l.strip() for l in open(sys.argv[1])]
want = sys.argv[2:]
sys.exit(0 if any(lines[i:i + len(want)] == want for i in range(len(lines))) else 1)
SEQ
}
follows "Silver crate" Rookie 3h "Open now" 18 || fail "slot 1 did not show the crate" "$logs/out"
follows Silver 4500 || fail "the top bar did not count the silver in" "$logs/out"
grep -q '^ *\[dialog\] LeagueCrateInfo' "$logs/out" || fail "no crate info" "$logs/out"
grep -q '^ *\[dialog\] CrateChanceInfoDialog' "$logs/out" || fail "no chances" "$logs/out"
grep -q '[0-9]\.[0-9][0-9]%' "$logs/out" || fail "no percentages" "$logs/out"
grep -q 'Extra card (video)' "$logs/out" || fail "no extra-card offer" "$logs/out"
[ "$(grep -c '^ *\[dialog\] LeagueCrateOpeningDialog' "$logs/out")" -ge 2 ] || fail "not two crate openings" "$logs/out"

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/after.json" <<'CHECK'
import json, sys
user = json.load(open(sys.argv[1]))["UserProfileData"]
faults = []
if user.get("CrateSlots"): faults.append("slots %s" % user["CrateSlots"])
if user["Resources"].get("gold") != 38: faults.append("gold %s" % user["Resources"].get("gold"))
if user.get("LeagueCratesDispensingCounter", {}).get("silver") != 2:
    faults.append("dispensed %s" % user.get("LeagueCratesDispensingCounter"))
statics = {s["crateType"]: s["cups"] for s in user.get("CrateStaticSlots", [])}
if statics.get("silver") != 2: faults.append("static crates %s" % statics)
if user.get("ReservedPrizes"): faults.append("reserved %s" % user["ReservedPrizes"])
if faults: sys.exit("; ".join(faults))
CHECK
