#!/bin/sh
# A player with one car opens the vinyl editor from the hub, removes the claim's vinyls, adds a flame from the classic
# category, flips it, drags it by the move handle and applies it, then goes home; the save holds
# the flipped flame moved by the camera's yaw, and the car's merged body texture is cached.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"

cat >"$logs/input" <<'INPUT'
wait for Map
Garage
wait for Style
Style
wait for Vinyls
Vinyls
wait for Add
Remove all
Add
wait for classic
classic
wait for vinyl_flame
vinyl_flame
wait for Flip
wait 1
Flip
touch 0 on Move handle
wait 0.2
touch 0 1080 540
wait 0.2
untouch 0
wait 0.2
Apply
wait for Home
Home
wait for Map
quit
INPUT
"$program" --data "$data" --frames 6000 <"$logs/input" >"$logs/out" 2>"$logs/err"

expect() {
    grep -q "$1" "$logs/out" || { echo "never shown: $1"; tail -80 "$logs/out"; exit 1; }
}
expect '^\[screen\] StyleDecals'
expect 'Vinyls 0/20'
expect 'finger 0 at 960 540'
expect 'Flame: X 0.0, Y 0.0, scale 1.0, angle 0.0, flipped'
expect 'Vinyls 1/20'

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/after.json" <<'CHECK'
import json, sys
save = json.load(open(sys.argv[1]))
active = save["UserProfileData"]["ActiveCarModel"]
car = next(c for c in save["Cars"] if c["Model"] == active)
vinyls = car.get("Vinyls") or []
faults = []
if [v.get("Id") for v in vinyls] != ["vinyl_flame"]: faults.append("vinyls %s" % [v.get("Id") for v in vinyls])
else:
    v = vinyls[0]
    if not v.get("Flip"): faults.append("not flipped")
    # The flame opens at the top view (yaw 90): a drag of 120 pixels right moves X by +120.
    if (round(v.get("X", 0)), round(v.get("Y", 0))) != (120, 0): faults.append("at %s, %s" % (v.get("X"), v.get("Y")))
if faults:
    print("; ".join(faults)); sys.exit(1)
CHECK
ls "$data/cacheV/"*_body*.png >/dev/null 2>&1 || { echo "no merged body texture in cacheV/"; ls -R "$data"; exit 1; }
