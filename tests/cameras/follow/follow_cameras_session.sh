#!/bin/sh
# A player who owns a car rides free and plays donuts from the hub with --camera-trace and
# --sound-log, in fast-step. The free-ride camera starts in front of the car, a one-finger drag
# turns it and the gas swings it behind; the donuts camera glides 2 s into its playing pose and
# rolls; the sound log holds the free-ride engine loops, the donuts loops, the race music and the
# listener moving to the donuts camera and back. Two runs hear the same sounds.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../../common/owned_car_profile.sh"
session_folders work

mkdir -p "$work/clean"
owned_car_profile "$program" "$save_tool" "$work/clean" "$work"

cat >"$work/ride" <<'INPUT'
wait for Free ride
Free ride
wait for Gas
wait 1
touch 0 300 400
wait 0.1
touch 0 400 400
wait 0.1
untouch 0
wait 1
hold Gas
wait 5
release
Pause
Leave
wait for Next
Next
wait for Map
wait 1
INPUT
cat >"$work/donuts" <<'INPUT'
wait for Map
Select race
wait for Donuts
Donuts
wait for Pedal
hold Pedal
wait 3.2
release
wait for Close
Close
wait for Map
wait 1
INPUT
for run in 1 2; do
    for game in ride donuts; do
        rm -rf "$work/data"
        cp -r "$work/clean" "$work/data"
        "$program" --data "$work/data" --seed 5 --frames 6000 --camera-trace "$work/$game.trace$run" --sound-log \
            <"$work/$game" >"$work/$game.out$run" 2>"$work/$game.err$run"
        grep '^\[Audio\]' "$work/$game.err$run" >"$work/$game.sounds$run" || true
    done
done

python3 - "$work" <<'PY'
import json, math, sys
work = sys.argv[1]

def trace(game, run, camera):
    lines = [json.loads(l) for l in open(f"{work}/{game}.trace{run}")]
    lines = [l for l in lines if l["camera"] == camera]
    if not lines:
        sys.exit(f"{game}: no {camera} lines")
    first = lines[0]["frame"]
    for l in lines:
        l["frame"] -= first
    return lines

def yaw(q):
    x, y, z, w = q
    return math.degrees(math.atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)))

def sounds(game, run):
    keep = ("engine_", "gear_shift", "V8A_4k_on", "tire_squeal", "listener", "state Race")
    return [l for l in open(f"{work}/{game}.sounds{run}") if any(k in l for k in keep)]

def gap(a, b):
    return abs((a - b + 180) % 360 - 180)

def check_ride(ride):
    if {l["setting"] for l in ride} != {"FreeRaceCamera"}:
        sys.exit("the free-ride camera left its setting")
    yaws = [yaw(l["rotation"]) for l in ride]
    if gap(yaws[0], 180) > 0.5:
        sys.exit(f"the free-ride camera started at yaw {yaws[0]:.1f}, not 180")
    if max(gap(a, yaws[0]) for a in yaws) < 40:
        sys.exit("the drag never turned the free-ride camera")
    # Driving on, it looks the way it travels: behind the car.
    runs = [(b, math.degrees(math.atan2(b["position"][0] - a["position"][0], b["position"][2] - a["position"][2])))
            for a, b in zip(ride, ride[30:])
            if math.dist(a["position"], b["position"]) > 5]
    if not runs:
        sys.exit("the free-ride camera never followed a moving car")
    last, heading = runs[-1]
    if gap(yaw(last["rotation"]), heading) > 20:
        sys.exit(f"driving on, the camera looks {yaw(last['rotation']):.0f} but travels {heading:.0f}")

def check_donuts(donuts):
    moving = [l["frame"] for a, l in zip(donuts, donuts[1:]) if a["position"] != l["position"]]
    if not moving:
        sys.exit("the donuts camera never glided")
    span = moving[-1] - moving[0]
    if not 55 <= span <= 62:
        sys.exit(f"the donuts glide took {span} frames, not 2 s")
    after = [l["rotation"] for l in donuts if l["frame"] > moving[-1]]
    if len({tuple(r) for r in after}) < 10:
        sys.exit("the donuts camera did not roll after its glide")

# The loads run on workers, so where the input falls against a camera's first frame may move by
# a frame from run to run: each run's trace is checked on its own.
for run in (1, 2):
    check_ride(trace("ride", run, "FreeRaceCameraAdvanced"))
    check_donuts(trace("donuts", run, "DonutsCamera"))

for game in ("ride", "donuts"):
    if sounds(game, 1) != sounds(game, 2):
        sys.exit(f"two {game} runs heard different sounds")
heard = "".join(sounds("ride", 1))
if "start gear_shift sounds loop" not in heard:
    sys.exit("the free-ride race loop never played")
order = ["start V8A_4k_on sounds loop", "state Race", "listener DonutsCamera on", "listener DonutsCamera off"]
heard = "".join(sounds("donuts", 1))
at = 0
for pattern in order:
    found = heard.find(pattern, at)
    if found < 0:
        sys.exit(f"donuts: not heard in order: {pattern}")
    at = found
PY
