#!/bin/sh
# A player with one car styles it from the garage: a chrome body from the presets and a plate
# typed in lower case. The save then holds the plate in upper case and the chrome body, and the
# car's picture is baked into the picture cache.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"

cat >"$logs/input" <<'INPUT'
wait for Garage
Garage
wait for Style
Style
wait for Body paint
Body paint
wait for Chrome
Chrome
Presets
wait for PresetNext
Next
Return
wait for BodyParts
type Plate ab c12
Garage
wait for Upgrade
quit
INPUT
"$program" --data "$data" --seed 3 --frames 20000 <"$logs/input" >"$logs/out" 2>"$logs/err"

expect() {
    grep -q "$1" "$logs/out" || { echo "never shown: $1"; tail -80 "$logs/out"; exit 1; }
}
expect '\[screen\] Style$'
expect '\[screen\] StyleBodyPaint'
expect 'Hue: [0-9.]* (0 to 1)'
expect 'Saturation and value: x [0-9]\.[0-9][0-9], y [0-9]\.[0-9][0-9]'
expect '\] Gold chrome'
expect 'Plate: ""'
if grep -q 'stand-in' "$logs/out"; then echo "a styling screen is still a stand-in"; grep 'stand-in' "$logs/out" | head; exit 1; fi

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
ls "$data/cacheV/" >"$logs/pictures" 2>/dev/null || true
python3 - "$logs/after.json" "$logs/pictures" <<'CHECK'
import json, sys
save = json.load(open(sys.argv[1]))
active = save["UserProfileData"]["ActiveCarModel"]
car = next(c for c in save["Cars"] if c["Model"] == active)
faults = []
if car.get("Nickname") != "ABC12": faults.append("plate %r" % car.get("Nickname"))
body = next((m for m in car.get("Materials", []) if m["Type"] == 0), None)
if not body: faults.append("no body material")
elif body["PaintType"] != 3 or not body["Paints"] or body["Paints"][0] != "Chrome":
    faults.append("body %s" % body)
if not open(sys.argv[2]).read().strip(): faults.append("no car picture in cacheV/")
if faults:
    print("; ".join(faults))
    sys.exit(1)
CHECK
