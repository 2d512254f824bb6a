#!/bin/sh
# A player whose save still holds the style-editor stage is led from the hub through the garage
# to the style screen, whose tutorial ends the tutorial; the save then holds the finished stage.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
"$save_tool" decipher-save "$data/profile.save" "$logs/profile.json"
sed -i 's/"TutorialProgress":100000,/"TutorialProgress":96100,/' "$logs/profile.json"
grep -q '"TutorialProgress":96100' "$logs/profile.json" || { echo "the profile took no stage"; exit 1; }
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$data/profile.save"

# Each target takes presses once its step has faded in: "wait for" holds the press till then.
cat >"$logs/input" <<'INPUT'
wait for TutorialMapToGarage
wait for Garage
Garage
wait for TutorialGarageToStyle
wait for Style
Style
wait for TutorialStyleEditor
wait for OK
OK
wait 1
quit
INPUT
"$program" --data "$data" --frames 6000 <"$logs/input" >"$logs/out" 2>"$logs/err"

expect() {
    grep -q -- "$1" "$logs/out" || { echo "never shown: $1"; tail -80 "$logs/out"; exit 1; }
}
expect '^  \[dialog\] TutorialMapToGarage'
expect 'go to the garage'
expect '^\[screen\] Garage'
expect '^  \[dialog\] TutorialGarageToStyle'
expect '^\[screen\] Style'
expect '\[dialog\] TutorialStyleEditor'
# Once the step takes taps, its target and Skip are all the hub offers.
awk '/^\[screen\] Map/{view=""; map=1} map{view=view $0 "\n"} /^-----/{if (map && view ~ /\[1\] Garage/) {printf "%s", view; exit} map=0}' "$logs/out" >"$logs/hub"
grep -q '\[dialog\] TutorialMapToGarage' "$logs/hub" || { echo "the hub's step never took taps"; tail -60 "$logs/out"; exit 1; }
test "$(grep -c '^ *\[[0-9]*\] ' "$logs/hub")" -eq 2 || { echo "the hub beneath could be pressed:"; cat "$logs/hub"; exit 1; }
grep -q '\[2\] Skip' "$logs/hub" || { echo "no Skip on the hub's step"; cat "$logs/hub"; exit 1; }

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
grep -q '"TutorialProgress":100000' "$logs/after.json" || { echo "the tutorial did not end: $(grep -o '"TutorialProgress":[0-9]*' "$logs/after.json")"; exit 1; }
