#!/bin/sh
# A player with 200 cups and a done street race mission claims it from the race selection dialog,
# looks at the challenges and tournaments and races a ghost run; then picks time trials as the
# active kind and starts it on hard from the race choice with its details.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
"$save_tool" decipher-save "$data/profile.save" "$logs/profile.json"
python3 - "$logs/profile.json" <<'PY'
import json, sys
path = sys.argv[1]
doc = json.load(open(path))
p = doc["UserProfileData"]
p["Resources"]["league_rating_points"] = 200
p["MissionsSponsored"] = [{"id": "sponsor_race", "option": 0, "raceType": "race", "action": "win", "progress": 1.0,
                           "maxProgress": 1.0, "Started": p["Updated"], "duration": 3600}]
json.dump(doc, open(path, "w"), separators=(",", ":"))
PY
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$data/profile.save"
silver() { grep -o '"silver":[0-9]*' "$1" | head -1 | cut -d: -f2; }
before=$(silver "$logs/profile.json")

fail() { echo "$1"; tail -60 "$2"; exit 1; }
printf '%s\n' 'wait for Race type' 'wait 1' 'Select race' 'wait for Crowd racers' 'Crowd racers' 'wait for Rewards' \
    'Close' 'wait 1' 'Challenge' 'wait 1' 'Tournament' 'wait for Next day' 'Next day' 'wait 1' 'Races' \
    'wait for Ghost run' 'Ghost run' 'back' >"$logs/input"
"$program" --data "$data" --frames 6000 <"$logs/input" >"$logs/out1" 2>"$logs/err1"
out=$logs/out1
# The hub's button shows the done mission with its marker.
grep -A7 '\[[0-9]*\] Race type' "$out" | head -8 | grep -q '^    !' || fail "the race type button shows no marker" "$out"
grep -A8 '\[[0-9]*\] Race type' "$out" | head -9 | grep -q '1/1' || fail "the race type button shows no done mission" "$out"
grep -q '^  \[dialog\] SelectRace$' "$out" || fail "the race selection dialog did not open" "$out"
grep -q '^  \[dialog\] Rewards' "$out" || fail "the claim showed no prize" "$out"
grep -q 'Previous day' "$out" || fail "the tournament tab did not show" "$out"
grep -q 'New challenges in' "$out" || fail "the challenge tab did not show" "$out"
grep -q '^\[screen\] Race' "$out" || fail "the ghost run did not start" "$out"
grep -q '\[SelectRaceDialog\] screenshot for preloader is ready' "$logs/err1" "$out" ||
    fail "the launch left no log line" "$logs/err1"

printf '%s\n' 'wait for Race type' 'wait 1' 'Race type' 'wait for Select' 'Time trials' 'Select' 'wait for Race with info' \
    'wait 1' 'Race with info' 'wait for Hard' 'wait 1' 'Hard' 'Start' 'back' >"$logs/input"
"$program" --data "$data" --frames 6000 <"$logs/input" >"$logs/out2" 2>"$logs/err2"
out=$logs/out2
grep -q '^  \[dialog\] SelectRaceOnly' "$out" || fail "the race-only choice did not open" "$out"
sed -n '/\[dialog\] SelectRaceWithInfo/,$p' "$out" | grep -A1 '\] Time trials' | grep -q selected ||
    fail "the race choice did not open on time trials" "$out"
sed -n '/\[dialog\] SelectRaceWithInfo/,$p' "$out" | grep -A3 '\] Very easy' | grep -q selected ||
    fail "the race choice did not open on very easy" "$out"
grep -q '^\[screen\] Race' "$out" || fail "the time trial did not start" "$out"

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
after=$(silver "$logs/after.json")
[ "$after" -eq $((before + 1000)) ] || { echo "silver went from $before to $after"; exit 1; }
python3 - "$logs/after.json" <<'PY'
import json, sys
p = json.load(open(sys.argv[1]))["UserProfileData"]
missions = p["MissionsSponsored"]
assert len(missions) == 5, missions
race = [m for m in missions if m["raceType"] == "race"][0]
assert race["id"] == "sponsor_race_2", race
assert p["LastRaceOrigin"] == "TimeTrials", p["LastRaceOrigin"]
assert p["ShownRaceOrigin"] == ["TimeTrials"], p["ShownRaceOrigin"]
assert p["LastComplexity"] == "HARD", p["LastComplexity"]
PY
