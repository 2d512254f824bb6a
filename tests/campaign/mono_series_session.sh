#!/bin/sh
# A player whose one car rates 58 (two stars) against stage 1's entry cog of 45 opens the mono series
# from the hub: the car selection marks Hatch GT with one open stage and as new, Hatch GT opens its
# ladder, the current stage starts its race. The save holds the car's record with the stage started.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
"$save_tool" decipher-save "$data/profile.save" "$logs/profile.json"
python3 - "$logs/profile.json" <<'PY'
import json, sys
profile = json.load(open(sys.argv[1]))
cars = [car for car in profile["Cars"] if car["Model"] == "hatch_gt"]
assert cars, "the profile owns no hatch_gt"
for car in cars:
    car["Stars"] = 2
json.dump(profile, open(sys.argv[1], "w"))
PY
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$data/profile.save"

printf '%s\n' 'wait for Map' 'wait 1' 'Mono series' 'wait for Hatch GT' 'wait 1' 'Hatch GT' 'wait for Car list' 'wait 1' \
    'Hatch heroes' 'wait for Pedal' 'quit' >"$logs/input"
"$program" --data "$data" --frames 20000 <"$logs/input" >"$logs/out" 2>"$logs/err"
out=$logs/out
fail() { echo "$1"; tail -80 "$out"; exit 1; }

grep -q '^  \[dialog\] MonoSeriesCarSelection' "$out" || fail "Mono series opened no car selection"
grep -q '^ *owned · cog 58 · stars 2 · 0% · open 1 · new$' "$out" || fail "Hatch GT shows no open stage and no new mark"
grep -q '^  \[dialog\] MonoSeries$' "$out" || fail "Hatch GT opened no ladder"
grep -q '^ *stage 1 · cog 45-65 · .* · Current$' "$out" || fail "stage 1 is not the current stage"
grep -q '^ *stage 2 · cog 90-110 · .* · Next$' "$out" || fail "stage 2 is not next"
splash=$(grep -n '^\[overlay\] SplashScreenRaceCrowd' "$out" | head -1 | cut -d: -f1)
race=$(grep -n '^\[screen\] Race' "$out" | head -1 | cut -d: -f1)
[ -n "$splash" ] || fail "no crowd race splash"
[ -n "$race" ] || fail "no race screen"
[ "$splash" -lt "$race" ] || fail "the race screen came before the crowd race splash"

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/after.json" <<'PY'
import json, sys
profile = json.load(open(sys.argv[1]))["UserProfileData"]
records = [r for r in profile["MonoSeriesData"] if r["carModel"] == "hatch_gt"]
assert len(records) == 1, records
assert records[0]["lastId"] == 1 and records[0]["finishedId"] == 0, records[0]
PY
