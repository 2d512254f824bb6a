#!/bin/sh
# The racing map from the hub, played from files of input in fast-step with a strong car: the
# first sector is open with three tokens and the others show their thresholds; a token's race is
# started from the side panel and won; the next opening of the map replaces that token with the
# same kind one difficulty higher on another spot, and the saved profile keeps it.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders work

fail() { echo "$1"; tail -60 "$2"; exit 1; }

# A new profile owning one car at five stars with its skills at level 5.
data=$work/data
mkdir -p "$data"
owned_car_profile "$program" "$save_tool" "$data" "$work" 5
printf 'wait for Map\nwait 1\n' >"$work/idle"
"$program" --data "$data" --frames 3000 <"$work/idle" >/dev/null 2>&1
"$save_tool" decipher-save "$data/profile.save" "$work/profile.json"
sed -i -e 's/"Stars":[0-9]*,"SlotLevels"/"Stars":5,"SlotLevels"/' \
       -e 's/"Id":"\(skill_[a-z]*\)","Level":1}/"Id":"\1","Level":5}/g' "$work/profile.json"
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$work/profile.json" "$data/profile.save"

# The map, the harbor's crowd race (a moving start), its start, the race with nitro every second, the result
# dialogs, back on the map.
{
    printf 'wait for Racing map\nRacing map\nwait for harbor CrowdRaces\nwait 1\nharbor CrowdRaces\nwait for Start race\nStart race\nwait for Nitro\n'
    for _ in $(seq 30); do printf 'Nitro\nwait 1\n'; done
    printf 'wait for Next\nwait 1.5\nNext\nwait for Garage\nwait 1\nNext\nwait for Map\nwait 2\n'
} >"$work/input"
"$program" --data "$data" --seed 1 --frames 20000 <"$work/input" >"$work/race" 2>"$work/race.err"
grep -q '\[dialog\] SelectRaceMap' "$work/race" || fail "the racing map did not open" "$work/race"
[ "$(grep -c '\[[0-9]*\] Harbor: ' "$work/race" | head -1)" -ge 3 ] || fail "the harbor has not three tokens" "$work/race"
for cups in 150 300 900; do
    grep -q "^ *$cups\$" "$work/race" || fail "no locked sector at $cups" "$work/race"
done
grep -q '\[dialog\] RaceWin' "$work/race" || fail "the map's race was not won" "$work/race"
"$save_tool" decipher-save "$data/profile.save" "$work/after_race.json"
last=$(grep -o '"LastRaceMapTokenData":{[^}]*}' "$work/after_race.json") || fail "no last map token saved" "$work/race"
kind=$(echo "$last" | grep -o '"raceOrigin":"[A-Za-z]*"')
spot=$(echo "$last" | grep -o '"markerIndex":[0-9]*')
echo "$last" | grep -q '"complexityType":"VERY_EASY"' || { echo "the first token was not VERY_EASY: $last"; exit 1; }
grep -q '"LastRaceMapResult":true' "$work/after_race.json" || { echo "the win was not kept for the map"; exit 1; }

# The map again: the token comes back harder on another spot.
printf 'wait for Racing map\nRacing map\nwait for harbor CrowdRaces\nwait 1\n' >"$work/input"
"$program" --data "$data" --frames 3000 <"$work/input" >"$work/again" 2>"$work/again.err"
"$save_tool" decipher-save "$data/profile.save" "$work/after.json"
grep -q '"RaceMapUnlockSectors":\["harbor"\]' "$work/after.json" ||
    { echo "opened sectors: $(grep -o '"RaceMapUnlockSectors":[^]]*]' "$work/after.json")"; exit 1; }
grep -q '"LastRaceMapTokenData":null' "$work/after.json" || { echo "the last map token was not cleared"; exit 1; }
grep -q '"LastRaceMapResult":false' "$work/after.json" || { echo "the map's result was not consumed"; exit 1; }
tokens=$(grep -o '"RaceMapTokens":\[[^]]*\]' "$work/after.json")
normal=$(echo "$tokens" | grep -o '{[^}]*"complexityType":"NORMAL"[^}]*}') || { echo "no NORMAL token: $tokens"; exit 1; }
echo "$normal" | grep -q "$kind" || { echo "the NORMAL token is not of the won kind $kind: $normal"; exit 1; }
echo "$normal" | grep -q '"sectorID":"harbor"' || { echo "the NORMAL token is not in the harbor: $normal"; exit 1; }
if echo "$normal" | grep -q "$spot,"; then echo "the NORMAL token kept the spot ($spot): $normal"; exit 1; fi
[ "$(echo "$tokens" | grep -o '"sectorID":"harbor"' | wc -l)" -eq 3 ] || { echo "the harbor holds not three tokens: $tokens"; exit 1; }
