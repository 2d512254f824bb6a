#!/bin/sh
# A player with one car walks the tour: the chapters (chapter 1 opening), back, the chapters again,
# chapter 1 (mission 1 opening), back, chapter 1, mission 1, its race, the tour garage's Start for
# one fuel. The race is launched behind the tour splash; the save holds 9 fuel.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"

printf '%s\n' 'wait for Map' 'wait 1' \
    'Career' 'wait for Harbour nights' 'wait 1' 'Return' 'wait for Career' 'wait 1' \
    'Career' 'wait for Harbour nights' 'wait 1' 'Harbour nights' 'wait for Mission 1-1' 'wait 1' \
    'Return' 'wait for Harbour nights' 'wait 1' 'Harbour nights' 'wait for Mission 1-1' 'wait 1' 'Mission 1-1' \
    'wait for Car list' 'Race' 'wait for Start' 'wait 1' 'Start' 'wait for Pedal' 'quit' >"$logs/input"
"$program" --data "$data" --frames 20000 <"$logs/input" >"$logs/out" 2>"$logs/err"
out=$logs/out
fail() { echo "$1"; tail -80 "$out"; exit 1; }

grep -q '^\[screen\] TourChaptersScreen' "$out" || fail "the career opened no tour chapters"
grep -q 'locked · 0% · opening' "$out" || fail "chapter 1 played no opening"
grep -q '^ *\[[0-9]*\] Harbour nights$' "$out" || fail "chapter 1 could not be pressed on the second visit"
grep -q 'mission 1 · Race · first win: Silver 1000 · silver 500 · locked · opening' "$out" || fail "mission 1 played no opening"
grep -q '^\[screen\] TourDetails' "$out" || fail "mission 1 opened no details"
grep -q 'Place 1 · Silver · 500' "$out" || fail "the details show no first place's silver"
grep -q 'Place 2 · Silver · 50' "$out" || fail "the details show no second place's silver"
grep -q '^\[screen\] GarageTour' "$out" || fail "Race opened no tour garage"
splash=$(grep -n '^\[overlay\] SplashScreenTour' "$out" | head -1 | cut -d: -f1)
race=$(grep -n '^\[screen\] Race' "$out" | head -1 | cut -d: -f1)
[ -n "$splash" ] || fail "no tour splash"
[ -n "$race" ] || fail "no race screen"
grep -q 'Chapter 1, mission 1' "$out" || fail "the tour splash names no chapter and mission"
[ "$splash" -lt "$race" ] || fail "the race screen came before the tour splash"
grep -q 'TOUR GEN BOT' "$logs/err" || fail "the race was not built from the tour mission"

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/after.json" <<'PY'
import json, sys
profile = json.load(open(sys.argv[1]))["UserProfileData"]
assert profile["Resources"].get("fuel") == 9, profile["Resources"]
PY
