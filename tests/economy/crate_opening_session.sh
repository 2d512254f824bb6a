#!/bin/sh
# A player who owns a car wins today's brake challenge from the hub in fast-step and opens its crate:
# the crate is named, two cards are revealed and gone on from, the rest skipped to the summary, which
# a Continue closes; the challenge's other prizes follow in "Rewards" and the hub comes back. The
# save holds what the crate gave. A second run reaches the hub holding a silver crate: it opens
# there, and none is held after.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
"$save_tool" decipher-save "$data/profile.save" "$logs/before.json"

amount() { grep -o "\"$2\":-\?[0-9]*" "$1" | head -1 | sed 's/.*://'; }
fail() { echo "$1"; tail -60 "$2"; exit 1; }

{
    printf 'wait for Challenges\nChallenges\nwait for startstop\nstartstop\n'
    printf 'wait for Gas\nwait 2\nhold Gas\nwait for Pause\nwait 1.9\nhold Brake\n'
    printf 'wait for Next\nrelease\nwait 1.5\nNext\n'
    printf 'wait for LeagueCrateOpeningDialog\nwait for Gold crate\n'
    # Two cards revealed and gone on from; the third skipped, with the rest, to the summary.
    printf 'wait for Continue\nwait 0.5\nContinue\nwait 0.5\nwait for Continue\nwait 0.5\nContinue\n'
    printf 'wait 0.5\nwait for Skip\nSkip\nwait 0.5\nwait for Continue\nwait 0.5\nContinue\n'
    printf 'wait for Rewards\nwait 0.5\nClose\nwait for Map\nwait 1\nquit\n'
} >"$logs/input"
"$program" --data "$data" --seed 3 --frames 5000 <"$logs/input" >"$logs/out1" 2>"$logs/err"

dialogs=$(grep -o '^  \[dialog\] [A-Za-z]*' "$logs/out1" | sed 's/^  \[dialog\] //' | uniq | tr '\n' ' ')
case $dialogs in
*"RaceWin LeagueCrateOpeningDialog Rewards SelectChallenge "*) ;;
*) fail "the won challenge's dialogs: got '$dialogs'" "$logs/out1" ;;
esac
grep -q 'Gold crate' "$logs/out1" || fail "the crate was not named" "$logs/out1"
grep -q 'X[0-9]' "$logs/out1" || fail "the summary listed no prize" "$logs/out1"
grep -q '^\[screen\] Map' "$logs/out1" || fail "the hub did not come back" "$logs/out1"

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
gold_before=$(amount "$logs/before.json" gold) gold_after=$(amount "$logs/after.json" gold)
silver_before=$(amount "$logs/before.json" silver) silver_after=$(amount "$logs/after.json" silver)
[ $((${gold_after:-0} - ${gold_before:-0})) -ge 8 ] || fail "the crate's 8 gold are not in the save" "$logs/out1"
[ $((${silver_after:-0} - ${silver_before:-0})) -ge 400 ] || fail "the crate's 400 silver are not in the save" "$logs/out1"
grep -q '"Resources":{[^}]*"\(bp_\|uc_\|card_\)[a-z_0-9]*":[1-9]' "$logs/after.json" ||
    fail "the crate's cards are not in the save" "$logs/out1"

# A silver crate held in the profile opens on reaching the hub and leaves the profile.
sed -i 's/"Resources":{/"Resources":{"crate_silver":1,/' "$logs/after.json"
"$save_tool" encipher-save "$logs/after.json" "$data/profile.save"
rm -f "$data/profile.save.backup"
printf 'wait for Silver crate\nwait 0.5\nwait for Skip\nSkip\nwait 0.5\nwait for Continue\nwait 0.5\nContinue\nwait for Map\nwait 1\nquit\n' >"$logs/input"
"$program" --data "$data" --seed 3 --frames 3000 <"$logs/input" >"$logs/out2" 2>"$logs/err"
grep -q '^  \[dialog\] LeagueCrateOpeningDialog' "$logs/out2" || fail "the held crate did not open" "$logs/out2"
grep -q 'Silver crate' "$logs/out2" || fail "the held crate was not named" "$logs/out2"
"$save_tool" decipher-save "$data/profile.save" "$logs/held.json"
[ "$(amount "$logs/held.json" crate_silver)" = 0 ] || [ -z "$(amount "$logs/held.json" crate_silver)" ] ||
    fail "the opened crate is still held" "$logs/out2"
