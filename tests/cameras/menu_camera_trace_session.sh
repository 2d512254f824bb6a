#!/bin/sh
# A new player's first run with --camera-trace, in fast-step: the claim stage's camera orbits by
# "default" once its path has played, and each first-car step eases the style editor camera to
# "undefined", "disk_stance" and "vinyls_editor" in turn. Two runs of one seed trace the same
# cameras frame for frame from the first camera shown on (the load before it runs on workers).
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset NIGHTLANE_SERVER || true

printf 'wait for Tap to continue\nwait 4\nTap to continue\nwait for OK\nOK\nwait for Next step\nwait 1\nNext step\nwait 1\nNext step\nwait 1\nquit\n' >"$work/input"
for run in 1 2; do
    "$program" --data "$work/data$run" --seed 7 --frames 6000 --camera-trace "$work/trace$run" \
        <"$work/input" >"$work/out$run" 2>"$work/err$run"
done

python3 - "$work/trace1" "$work/trace2" <<'PY'
import json, sys

def read(path):
    lines = [json.loads(line) for line in open(path)]
    if not lines:
        sys.exit(f"{path}: no camera lines")
    first = lines[0]["frame"]
    for line in lines:
        line["frame"] -= first
    return lines

one, two = read(sys.argv[1]), read(sys.argv[2])
if one != two:
    sys.exit("two runs of one seed traced different cameras")
claim = [l["setting"] for l in one if l["camera"] == "ClaimCamera"]
if "default" not in claim:
    sys.exit(f"the claim camera never orbited by default: {sorted(set(map(str, claim)))}")
steps = []
for l in one:
    if l["camera"] == "GarageEditCamera" and (not steps or steps[-1] != l["setting"]):
        steps.append(l["setting"])
if steps != ["undefined", "disk_stance", "vinyls_editor"]:
    sys.exit(f"the style editor camera went through {steps}")
for l in one:
    if not (l["near"] < l["far"]) or len(l["position"]) != 3 or len(l["rotation"]) != 4:
        sys.exit(f"an unfit pose: {l}")
PY
