#!/bin/sh
# The hub with --camera-trace, in fast-step: the menu camera orbits the map car by "default",
# hands the picture to the camera path after 3 s without a touch (its setting then null, the
# path's 8 units out and 2 up), and a touch brings the orbit back; the garage's camera replaces it.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data work

owned_car_profile "$program" "$save_tool" "$data" "$work"
printf 'wait for Map\nwait 5\ntouch 0 800 400\nwait 0.1\nuntouch 0\nwait 1\nGarage\nwait for Stars\nwait 1\nquit\n' >"$work/input"
"$program" --data "$data" --frames 3000 --camera-trace "$work/trace" <"$work/input" >"$work/out" 2>"$work/err"

python3 - "$work/trace" <<'PY'
import json, math, sys
lines = [json.loads(line) for line in open(sys.argv[1])]
steps = []
for l in lines:
    key = (l["camera"], l["setting"])
    if not steps or steps[-1][0] != key:
        steps.append((key, l["frame"]))
kinds = [key for key, _ in steps]
want = [("MenuCamera", "default"), ("MenuCamera", None), ("MenuCamera", "default")]
if kinds[:3] != want or not any(camera == "GarageViewCamera" for camera, _ in kinds[3:]):
    sys.exit(f"the cameras went {kinds}")
# About 3 s of frames (a frame is 1/30 s here) pass before the hand-over.
idle = steps[1][1] - steps[0][1]
if not 80 <= idle <= 100:
    sys.exit(f"the sequence began after {idle} frames")
path = [l for l in lines if l["camera"] == "MenuCamera" and l["setting"] is None]
if abs(path[-1]["position"][1] - 2) > 0.01 or path[0]["position"] == path[-1]["position"]:
    sys.exit(f"the path did not fly the camera: {path[0]['position']} .. {path[-1]['position']}")
orbit = [l for l in lines if l["camera"] == "MenuCamera" and l["setting"] == "default"]
if orbit[0]["position"] == orbit[20]["position"]:
    sys.exit("the orbit stood still")
PY
