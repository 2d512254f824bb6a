#!/bin/bash
# A player wins mission 1-1 and the game is killed on the win dialog, before the one-time prize's
# dialog: the save left holds the mission won and its 1000 silver reserved, and the next start pays
# them, once.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs" 5
"$save_tool" decipher-save "$data/profile.save" "$logs/before.json"
silver() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["UserProfileData"]["Resources"].get("silver", 0))' "$1"; }
before=$(silver "$logs/before.json")

mkfifo "$logs/input" "$logs/output"
# This script holds the fifo open too: the game never sees the input end (which would quit).
exec 3<>"$logs/input"
# The seed fixes the rival and the start lights: on some seeds the five-star car loses.
"$program" --data "$data" --frames 40000 --seed 1 <"$logs/input" >"$logs/output" 2>"$logs/err" &
game=$!
exec 4<"$logs/output"
{
    # At five stars the car wins the mission's one rival; the start is the tachometer's.
    printf '%s\n' 'wait for Map' 'wait 1' 'Career' 'wait for Harbour nights' 'wait 1' 'Harbour nights' \
        'wait for Mission 1-1' 'wait 1' 'Mission 1-1' 'wait for Car list' 'Race' 'wait for Start' 'wait 1' 'Start' \
        'wait for Pedal' 'wait 1' 'tap' 'wait 0.3' 'Pedal' 'wait 0.3' 'hold Pedal' 'wait 1.6' 'release' \
        'wait 3' 'Nitro' 'wait 5' 'Nitro' 'wait 5' 'Nitro' 'wait 100' 'wait for RaceWin' 'wait 30'
} >&3
# Each line is read as the game prints it: the win dialog, a wait that gave up (the race lost) or
# the end of the game's output ends the wait.
won=
: >"$logs/out"
while IFS= read -r line <&4; do
    printf '%s\n' "$line" >>"$logs/out"
    case $line in
    *"[dialog] RaceWin"*) won=1; break ;;
    *"Nothing called"*) break ;;
    esac
done
kill -KILL "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
exec 3>&- 4<&-
fail() { echo "$1"; tail -60 "$logs/out"; exit 1; }
[ -n "$won" ] || fail "mission 1-1 was not won"
grep -q 'RaceFirstTimeRewards' "$logs/out" && fail "the one-time prize dialog opened before the kill"

save=$data/profile.save
[ -f "$save" ] || save=$data/profile.save.backup
"$save_tool" decipher-save "$save" "$logs/killed.json"
python3 - "$logs/killed.json" <<'PY'
import json, sys
profile = json.load(open(sys.argv[1]))["UserProfileData"]
assert profile["TourLastMission"] == 1, ("the win was not saved", profile["TourLastMission"])
assert profile.get("ReservedFirstTimePrizes") == [{"Id": "silver", "Amount": 1000}], profile.get("ReservedFirstTimePrizes")
PY
killed=$(silver "$logs/killed.json")

# The next start: the hub, then the end of the input.
printf '%s\n' 'wait for Map' 'wait 1' >"$logs/idle"
"$program" --data "$data" --frames 3000 <"$logs/idle" >"$logs/restart" 2>&1
"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/after.json" "$killed" "$before" <<'PY'
import json, sys
profile = json.load(open(sys.argv[1]))["UserProfileData"]
killed, before = int(sys.argv[2]), int(sys.argv[3])
silver = profile["Resources"].get("silver", 0)
assert silver == killed + 1000, ("the one-time prize was not paid at the start", before, killed, silver)
assert profile.get("ReservedFirstTimePrizes") == [], profile.get("ReservedFirstTimePrizes")
assert profile["TourLastMission"] == 1
PY
