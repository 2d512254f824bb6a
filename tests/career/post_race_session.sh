#!/bin/sh
# A quick race from the hub played to its end from a file of input: the result dialog shows the
# standings, the league prize waits reserved in the saved profile, and "Retry" starts the race again.
set -eu
program=$1 save_tool=$2
data=$(mktemp -d)
logs=$(mktemp -d)
trap 'rm -rf "$data" "$logs"' EXIT
unset NIGHTLANE_SERVER || true

printf 'wait for CarClaim\nwait 1\n' >"$logs/idle"
"$program" --data "$data" --frames 3000 <"$logs/idle" >/dev/null 2>&1
"$save_tool" decipher-save "$data/profile.save" "$logs/profile.json"
sed -i -e 's/"Cars":\[\]/"Cars":[{"Model":"hatch_gt","IsActive":true,"Stars":1}]/' \
       -e 's/"ActiveCarModel":null/"ActiveCarModel":"hatch_gt"/' \
       -e 's/"IsAcceptPrivacyPolicy":false/"IsAcceptPrivacyPolicy":true/' \
       -e 's/"TutorialProgress":1,/"TutorialProgress":100000,/' "$logs/profile.json"
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$data/profile.save"
cp -r "$data" "$logs/start"

fail() { echo "$1"; tail -60 "$2"; exit 1; }

# The race is left to its end; the input ends on the result dialog, which quits with the save.
printf 'wait for Race\nRace\nwait for Nitro\nwait for Continue\nwait for Continue\nwait 2\n' >"$logs/input1"
"$program" --data "$data" --frames 20000 <"$logs/input1" >"$logs/out1" 2>"$logs/err1"
grep -q 'Lv .*COG' "$logs/out1" || fail "no standings rows" "$logs/out1"
"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
grep -q '"ReservedPrizes":{[^}]*"league_rating_points"' "$logs/after.json" || { echo "no reserved league prize"; grep -o '"ReservedPrizes":{[^}]*}' "$logs/after.json"; exit 1; }

# From the same start: "Retry" on the result leads through the rivals to the race again.
rm -rf "$data" && cp -r "$logs/start" "$data"
printf 'wait for Race\nRace\nwait for Nitro\nwait for Retry\nwait for Retry\nRetry\nwait for Nitro\nwait 1\n' >"$logs/input2"
"$program" --data "$data" --frames 20000 <"$logs/input2" >"$logs/out2" 2>"$logs/err2"
after=$(grep -n '^\[overlay\] SplashScreenDefault' "$logs/out2" | tail -1 | cut -d: -f1)
[ -n "$after" ] || fail "no splash after the result" "$logs/out2"
tail -n +"$after" "$logs/out2" | grep -q '^\[screen\] Race' || fail "the race did not start again" "$logs/out2"
