#!/bin/sh
# A signed-in player on the hub reads the free ride, race settings, career, points track and
# championship day buttons; fixes drag races in the race settings; looks at the tour chapters;
# buys the points of the track's first step for gold and claims its prize; opens the day's
# championship. The save holds the gold paid, the points and the prize, the claim and the kind.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
"$save_tool" decipher-save "$data/profile.save" "$logs/before.json"

printf '%s\n' 'wait for Points track' 'wait 1' \
    'Race settings' 'wait for Drag' 'Drag' 'Confirm' 'wait 1' \
    'Career' 'wait for Return' 'Return' 'wait for Points track' 'wait 1' \
    'Points track' 'wait for Buy points' 'Buy points' 'wait for Exchange' 'Exchange' 'wait 1' 'Close' 'wait 1' \
    'Claim' 'wait 1' 'Close' 'wait 1' 'Close' 'wait 1' \
    'Championship day' 'wait for Leader board' 'Close' 'wait 1' 'quit' >"$logs/input"
"$program" --data "$data" --sign-in p1 --frames 20000 <"$logs/input" >"$logs/out" 2>"$logs/err"
out=$logs/out
fail() { echo "$1"; tail -80 "$out"; exit 1; }
# What follows a button's line up to the next button: its widget's own labels.
widget() { awk -v name="$1" 'found && /\[([0-9]+|-)\] / { exit } found { print } $0 ~ "\\] " name "$" { found = 1 }' "$out"; }
widget 'Free ride' | grep -qx ' *1/3' || fail "the free ride shows no 1/3"
settings=$(widget 'Race settings')
for shown in Random Easy 20 Rookie 0/300; do
    printf '%s\n' "$settings" | grep -qx " *$shown" || fail "race settings shows no $shown"
done
printf '%s\n' "$settings" | grep -Eq '^ *\[[#-]+\] [0-9]+%$' || fail "race settings shows no league bar"
widget 'Career' | grep -qx ' *0%' || fail "the career shows no 0%"
track=$(widget 'Points track')
printf '%s\n' "$track" | grep -qx ' *1' || fail "the points track shows no league 1"
printf '%s\n' "$track" | grep -qx ' *0/100' || fail "the points track shows no 0/100"
widget 'Championship day' | grep -Eqx ' *[0-2][0-9]:[0-5][0-9]:[0-5][0-9]' || fail "the championship day shows no time left"
grep -q 'Drag racers' "$out" || fail "the race settings did not take drag races"
grep -q '^\[screen\] TourChaptersScreen' "$out" || fail "the career opened no tour chapters"
grep -q '\[dialog\] ChampionshipPathToGlory' "$out" || fail "the points track did not open"
grep -q '\[dialog\] ChampionshipPointsAlert' "$out" || fail "buying opened no points alert"
grep -q 'Tournament points' "$out" || fail "the exchange showed no points"
grep -q 'Championship coins' "$out" || fail "the claim showed no prize"
grep -q '\[dialog\] ChampionshipDialog' "$out" || fail "the championship day opened no championship"

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/before.json" "$logs/after.json" <<'PY'
import json, sys
before, after = (json.load(open(path))["UserProfileData"] for path in sys.argv[1:3])
res = lambda p, k: p["Resources"].get(k, 0)
assert res(after, "gold") == res(before, "gold") - 10, ("gold", res(before, "gold"), res(after, "gold"))
assert res(after, "tournament_points") == 100, after["Resources"]
assert res(after, "championship_currency") == res(before, "championship_currency") + 20, after["Resources"]
assert after["ChampionshipPathToGlory"]["MainPrizeClaimed"] == [0], after["ChampionshipPathToGlory"]
assert after["SettingsRaceOrigin"] == "DragRacers", after["SettingsRaceOrigin"]
PY
