#!/bin/sh
# The day's open cup from the hub, played from files of input: a strong car with two engine cards
# starts the run, takes the first card into the engine slot of its tournament set and wins the
# race; the save holds the win and the set while the car keeps its own cards. Opened again from
# the hub, the cup shows the win, and the stop opens the stage crate and returns the record to
# idle.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../../common/owned_car_profile.sh"
session_folders work

fail() { echo "$1"; tail -60 "$2"; exit 1; }

mkdir -p "$work/data"
owned_car_profile "$program" "$save_tool" "$work/data" "$work" 5
# The game completes the car record on its next start; then its skills are raised and two
# engine cards given.
printf 'wait for Map\nwait 1\n' >"$work/idle"
"$program" --data "$work/data" --frames 3000 <"$work/idle" >/dev/null 2>&1
"$save_tool" decipher-save "$work/data/profile.save" "$work/profile.json"
python3 - "$work/profile.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
d["UserProfileData"]["CarUpgradeCards"] = [
    {"Id": "uc_engine_common_vortex", "Level": 1, "CarModels": [], "LastLevel": 1},
    {"Id": "uc_engine_rare_kinetic", "Level": 1, "CarModels": [], "LastLevel": 1}]
car = [c for c in d["Cars"] if c["Model"] == "hatch_gt"][0]
assert car["Skills"], "the car has no skills to raise"
car["Stars"] = 5
for skill in car["Skills"]:
    skill["Level"] = 5
json.dump(d, open(sys.argv[1], "w"), separators=(",", ":"))
PY
rm -f "$work/data/profile.save.backup"
"$save_tool" encipher-save "$work/profile.json" "$work/data/profile.save"

# The run: start, the car, the engine slot's first card, the race with nitro every second, and
# the result dialogs back to the hub.
{ printf 'wait for Map\nTournaments\nwait for SelectTournament\nOpen cup\nwait for Tournament\nStart\n'
  printf 'wait for TournamentCarSelection\nNext\nwait for TournamentCarPrepare\nEngine\n'
  printf 'wait for TournamentUCardSelection\nCardItem\nInstall\nwait 1\nStart\nwait for Nitro\n'
  for _ in $(seq 30); do printf 'Nitro\nwait 1\n'; done
  printf 'wait for RaceWin\nwait 1\nNext\nwait for RaceRewardsTournament\nwait 1\nNext\nwait for Map\nwait 2\n'; } >"$work/run"
"$program" --data "$work/data" --seed 1 --frames 20000 <"$work/run" >"$work/run.out" 2>"$work/run.err"
for dialog in SelectTournament Tournament TournamentCarSelection TournamentCarPrepare TournamentUCardSelection RaceWin; do
    grep -q "\[dialog\] $dialog\$" "$work/run.out" || fail "$dialog did not open" "$work/run.out"
done
grep -q 'Engine: empty 2' "$work/run.out" || fail "the engine slot showed no two cards to install" "$work/run.out"
grep -q '^\[screen\] Race' "$work/run.out" || fail "the race did not start" "$work/run.out"
"$save_tool" decipher-save "$work/data/profile.save" "$work/after_race.json"
python3 - "$work/after_race.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
p = d["UserProfileData"]
record = [t for t in p["SeriesTournaments"] if t["TournamentID"] == p["CurrentTournamentID"]][0]
assert record["IsStarted"] and record["Progress"] == 1 and record["Lose"] == 0, record
assert record["UsedUCards"]["hatch_gt"][0] == "uc_engine_rare_kinetic", record["UsedUCards"]
car = [c for c in d["Cars"] if c["Model"] == "hatch_gt"][0]
assert not any(car["UpgradeCards"]), ("the car's own cards changed", car["UpgradeCards"])
PY

# The cup again from the hub: one win, then the stop and its crate.
printf 'wait for Map\nback\nwait 1\nback\nwait 1\nTournaments\nwait for SelectTournament\nOpen cup\nwait for Stop\nwait 1\nStop\nwait for LeagueCrateOpeningDialog\nwait 1\nback\nwait 1\n' >"$work/stop"
"$program" --data "$work/data" --seed 1 --frames 3000 <"$work/stop" >"$work/stop.out" 2>"$work/stop.err"
grep -q 'Wins: 1' "$work/stop.out" || fail "the cup does not show its win" "$work/stop.out"
grep -q 'Tournament crate' "$work/stop.out" || fail "no stage crate" "$work/stop.out"
"$save_tool" decipher-save "$work/data/profile.save" "$work/after_stop.json"
python3 - "$work/after_race.json" "$work/after_stop.json" <<'PY'
import json, sys
before = json.load(open(sys.argv[1]))["UserProfileData"]["Resources"].get("silver", 0)
d = json.load(open(sys.argv[2]))
p = d["UserProfileData"]
# The first stage's crate holds 500 silver, credited when it opens.
assert p["Resources"].get("silver", 0) == before + 500, (before, p["Resources"].get("silver"))
record = [t for t in p["SeriesTournaments"] if t["TournamentID"] == p["CurrentTournamentID"]][0]
assert not record["IsStarted"] and record["NeedRestart"] and record["Progress"] == 0, record
assert record["UsedUCards"] == {}, record["UsedUCards"]
car = [c for c in d["Cars"] if c["Model"] == "hatch_gt"][0]
assert not any(car["UpgradeCards"]), ("the car's own cards changed", car["UpgradeCards"])
PY
