#!/bin/sh
# A player at a 120x40 terminal races with keys alone (names of buttons at menus aside): the start
# lights begun and the revs held with Space, Escape pausing the race and resuming it, a drag race
# shifted with W whenever the shift light is green (or already red: a player who saw it pass by
# shifts late) to its finish, a brake race driven with Up and Down, and a donuts run won by
# pulsing Up while the needle is below 205 degrees.
set -eu
program=$1 save_tool=$2
here=$(dirname "$0")
. "$here/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
cp -r "$data" "$logs/new"
fail() { echo "$1"; tail -c 6000 "$logs/screen" | tr '\033' '~'; exit 1; }
play() {
    rm -rf "$data" && cp -r "$logs/new" "$data"
    python3 "$here/play_at_a_terminal.py" "$program" "$data" 120 40 "$logs/script" "$logs/screen" || fail "$1"
}

# The hub's race is the drag race: its tyre warm-up skipped, then the start lights.
"$save_tool" decipher-save "$logs/new/profile.save" "$logs/profile.json"
sed -i 's/"SettingsRaceOrigin":null/"SettingsRaceOrigin":"DragRacers"/' "$logs/profile.json"
grep -q '"SettingsRaceOrigin":"DragRacers"' "$logs/profile.json" || fail "the profile took no race kind"
rm -f "$logs/new/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$logs/new/profile.save"
cat >"$logs/script" <<'SCRIPT'
frame ^\[screen\] Map
keys Race\r
frame \[dialog\] RaceTyreMinigame
keys Skip\r
frame \[dialog\] RaceStartLightsTachometerMinigame
until Space: begin, hold Space: revs
keys \x20
gone Tap to begin
steer \x20 Revs\s+\[[#-]+\]\s(\d+)% 72 \[1\] Gear up
until W gear up  S gear down
keys \x1b
frame \[dialog\] Pause
keys \x1b
gone \[dialog\] Pause
press w Shift:\s+(green|red) \[dialog\]\sRace(Win|Loose)
keys quit\r
SCRIPT
play "the drag race was not played"
grep -q 'Sector: green' "$logs/screen" || fail "the revs never reached the green sector"
grep -q 'Gear   5' "$logs/screen" || fail "the gears were not shifted up to the fifth"

# The brake race from the race selection: its lights begun and the gas held with Up, Down braking.
cat >"$logs/script" <<'SCRIPT'
frame ^\[screen\] Map
keys Select race\r
frame \[dialog\] SelectRace
keys Brake race\r
frame \[dialog\] BrakeStartLights
keys \x1b[A
steer \x1b[A Revs\s\(degrees\)\s+(\d+) 170 zone\sin
repeat \x1b[A zone\sin\s1?[0-9]\sm
repeat \x1b[B \[dialog\]\sRace(Win|Loose)
keys quit\r
SCRIPT
play "the brake race was not driven to its end"

# Donuts: Up pulsed while the needle is below the middle of the increase band.
cat >"$logs/script" <<'SCRIPT'
frame ^\[screen\] Map
keys Select race\r
frame \[dialog\] SelectRace
keys Donuts\r
frame ^\[screen\] Donuts
steer \x1b[A Needle\s(\d+)° 205 \[dialog\]\sDonuts(Win|Loose)
frame \[dialog\] DonutsWin
keys quit\r
SCRIPT
play "the donuts run was not won"
exit 0
