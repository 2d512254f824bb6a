#!/bin/sh
# A player who owns a car opens PvP from the hub, takes the first rival and starts the race from
# the car preparation; input is played from a file in fast-step. The stored rivals are used up,
# the rival raced is kept and the stake is paid.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"

# "back" waits behind the loading overlays, so the input ends only once the race screen is up.
printf 'wait for Map\nPvP\nwait for Rival1\nRival1\nwait for Start\nStart\nback\n' >"$logs/input"
"$program" --data "$data" --seed 3 --frames 4000 <"$logs/input" >"$logs/out" 2>"$logs/err"

expect() {
    grep -q "$1" "$logs/out" || { echo "never shown: $1"; tail -60 "$logs/out"; exit 1; }
}
expect '^ *\[dialog\] PvPrivals'
expect '^ *\[dialog\] PvPCarPrepare'
expect '^\[screen\] Race'
"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/profile.json" "$logs/after.json" "$logs/out" <<'PY'
import json, sys
before = json.load(open(sys.argv[1]))["UserProfileData"]
after = json.load(open(sys.argv[2]))["UserProfileData"]
shown = open(sys.argv[3], encoding="utf-8", errors="replace").read()
def fail(text):
    print(text)
    sys.exit(1)
if after.get("PvpSlots"):
    fail("the rivals were kept after the start: %d" % len(after["PvpSlots"]))
rival = after.get("PvpLastSlot")
if not rival or rival.get("slot") != 0:
    fail("the raced rival is not the first card's: %r" % rival)
if rival.get("name", "") not in shown:
    fail("the raced rival %r was never on a card" % rival.get("name"))
stake = rival["rate"]
paid = before["Resources"][stake["Id"]] - after["Resources"][stake["Id"]]
if paid != stake["Amount"]:
    fail("the stake of %d %s cost %d" % (stake["Amount"], stake["Id"], paid))
PY
