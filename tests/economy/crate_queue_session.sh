#!/bin/sh
# Two quick races won from the hub with a strong car, one game run: the first brings the league
# unlock crate of the crate queue, the second a silver crate. Each shows in the league reward
# dialog's crate block; the map puts each into a timed slot once back, and the save holds the
# queue's place.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data work

fail() { echo "$1"; [ -n "${KEEP:-}" ] && cp "$2" "$KEEP"; tail -60 "$2"; exit 1; }

# One car at five stars with its skills at 5, as the post-race session makes it; the hub's Race
# starts crowd races, the kind the car wins from the start.
owned_car_profile "$program" "$save_tool" "$data" "$work" 5
printf 'wait for Map\nwait 1\n' >"$work/idle"
"$program" --data "$data" --frames 3000 <"$work/idle" >/dev/null 2>&1
"$save_tool" decipher-save "$data/profile.save" "$work/profile.json"
sed -i -e 's/"Stars":[0-9]*,"SlotLevels"/"Stars":5,"SlotLevels"/' \
       -e 's/"Id":"\(skill_[a-z]*\)","Level":1}/"Id":"\1","Level":5}/g' \
       -e 's/"SettingsRaceOrigin":"auto"/"SettingsRaceOrigin":"CrowdRaces"/' "$work/profile.json"
grep -q '"SettingsRaceOrigin":"CrowdRaces"' "$work/profile.json" || { echo "the race kind is not set"; exit 1; }
grep -q '"skill_power","Level":5}' "$work/profile.json" || { echo "the car has no skills to raise"; exit 1; }
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$work/profile.json" "$data/profile.save"

# A race from the hub with nitro every second, through RaceWin and the rewards back to the map.
won_race() {
    printf 'wait for Race\nRace\nwait for Nitro\n'
    for _ in $(seq 30); do printf 'Nitro\nwait 1\n'; done
    printf 'wait for Next\nwait 1.5\nNext\nwait for Garage\nwait 1\nNext\nwait for Map\nwait 2\n'
}
{ won_race; won_race; } >"$work/input"
"$program" --data "$data" --seed 1 --frames 40000 <"$work/input" >"$work/out" 2>"$work/err"

# The two reward dialogs, in order, each with its crate.
first=$(grep -n '\[dialog\] RaceRewardsLeague' "$work/out" | head -1 | cut -d: -f1)
[ -n "$first" ] || fail "no rewards dialog" "$work/out"
tail -n +"$first" "$work/out" | sed -n '1,/^\[screen\] Map/p' >"$work/first"
grep -q '^ *League unlock crate' "$work/first" || fail "the first win shows no league unlock crate" "$work/first"
grep -q '^ *Rookie' "$work/first" || fail "the crate block names no league" "$work/first"
tail -n +"$first" "$work/out" | sed -n '/^\[screen\] Map/,$p' >"$work/rest"
grep -q '\[dialog\] RaceRewardsLeague' "$work/rest" || fail "no second rewards dialog" "$work/out"
grep -q '^ *Silver crate' "$work/rest" || fail "the second win shows no silver crate" "$work/rest"
grep -q '^\[screen\] Map' "$work/rest" || fail "not back on the map" "$work/rest"

"$save_tool" decipher-save "$data/profile.save" "$work/after.json"
python3 - "$work/after.json" <<'CHECK'
import json, sys
save = json.load(open(sys.argv[1]))["UserProfileData"]
slots = sorted((s["slotIndex"], s["Id"]) for s in save.get("CrateSlots", []))
if slots != [(0, "crate_league_unlock_1"), (1, "crate_silver_1")]:
    sys.exit("the crates are not in the first two slots: %s" % slots)
left = [k for k in save.get("ReservedPrizes", {}) if "crate" in k]
if left: sys.exit("crates still reserved: %s" % left)
CHECK
grep -q '"LeagueCratesNumber":2' "$work/after.json" || { echo "the queue is not at its second row"; exit 1; }
grep -q '"ClaimedLeagueNonPeriodCrates":\[1\]' "$work/after.json" || { echo "the once-only row is not claimed"; exit 1; }
