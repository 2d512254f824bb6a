#!/bin/sh
# A player who owns a car plays brake races from the hub with a file of input in fast-step: today's
# challenge, picked from the hub's challenge list, launched with the gas held through the countdown
# and braked a moment after the green light, is won and pays its crate and its rewards; back on the
# map the list shows it complete and pressing it starts nothing; a plain race braked too early is
# lost. Each ends back on the map.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"

# The pause button comes with the HUD at the green light: the input waits for it, then drives.
# The first argument is the start: "select" for the race selection dialog's brake race, or "challenge" for today's brake
# challenge from the hub's list.
race() {
    start=$1 brake_after=$2 out=$3
    shift 3
    {
        if [ "$start" = challenge ]; then
            printf 'wait for Challenges\nChallenges\nwait for startstop\nstartstop\n'
        elif [ "$start" = select ]; then
            printf 'wait for Select race\nSelect race\nwait for Brake race\nBrake race\n'
        else
            printf 'wait for %s\n%s\n' "$start" "$start"
        fi
        printf 'wait for Gas\nwait 2\nhold Gas\nwait for Pause\nwait %s\nhold Brake\n' "$brake_after"
        # The result dialogs go on by their own buttons once their rows have shown; the prize
        # dialogs close.
        for dialog in "$@"; do
            case $dialog in
            RaceWin) printf 'wait for Next\nrelease\nwait 1.5\nNext\n' ;;
            RaceLoose) printf 'wait for Continue\nrelease\nwait 1.5\nContinue\n' ;;
            # The crate's reveal skipped to its summary, which Continue closes.
            LeagueCrateOpeningDialog) printf 'wait for %s\nrelease\nwait for Skip\nSkip\nwait 0.5\nwait for Continue\nwait 0.5\nContinue\n' "$dialog" ;;
            *) printf 'wait for %s\nrelease\nClose\n' "$dialog" ;;
            esac
        done
        printf 'wait for Map\nwait 1\n'
    } >"$logs/input"
    "$program" --data "$data" --seed 3 --frames 4000 <"$logs/input" >"$out" 2>"$logs/err"
}
dialogs() { grep -o '^  \[dialog\] [A-Za-z]*' "$1" | sed 's/^  \[dialog\] //' | uniq | tr '\n' ' '; }
profile() {
    "$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
    grep -o "\"$1\":[^,]*" "$logs/after.json"
}
expect() {
    [ "$1" = "$2" ] || { echo "$3: got '$1', expected '$2'"; tail -40 "$4"; exit 1; }
}

race challenge 1.9 "$logs/out1" RaceWin LeagueCrateOpeningDialog Rewards
# The list stays open under the minigame and is back over the map, the challenge complete.
expect "$(dialogs "$logs/out1")" "SelectChallenge BrakeStartLights RaceWin LeagueCrateOpeningDialog Rewards SelectChallenge " \
    "the won challenge" "$logs/out1"
tail -40 "$logs/out1" | grep -q '\[-\] Brake race' || { echo "the won challenge can still be pressed"; tail -40 "$logs/out1"; exit 1; }
tail -40 "$logs/out1" | grep -q 'Challenge is complete' || { echo "the won challenge is not shown complete"; exit 1; }
grep -q '^\[screen\] Map' "$logs/out1" || { echo "the challenge did not end on the map"; exit 1; }
expect "$(profile ChallengesProgress)" '"ChallengesProgress":1' "challenges won" "$logs/out1"
expect "$(profile DailyWinsTotal)" '"DailyWinsTotal":1' "daily wins" "$logs/out1"
grep -q '"ChallengesComplete":\[[0-9]' "$logs/after.json" || { echo "the challenge was not recorded as won"; exit 1; }

# Back on the map the list shows the challenge won: pressing it starts nothing.
printf 'wait for Challenges\nChallenges\nwait for Close\nstartstop\nwait 2\nClose\nwait 1\n' >"$logs/input"
"$program" --data "$data" --seed 3 --frames 1500 <"$logs/input" >"$logs/out2" 2>"$logs/err"
grep -q '^  \[dialog\] SelectChallenge' "$logs/out2" || { echo "the challenge list did not open"; tail -40 "$logs/out2"; exit 1; }
grep -q 'Challenge is complete' "$logs/out2" || { echo "the won challenge is not shown complete"; tail -60 "$logs/out2"; exit 1; }
if grep -q '^\[screen\] BrakeMinigame' "$logs/out2"; then echo "the won challenge started again"; exit 1; fi
expect "$(profile ChallengesProgress)" '"ChallengesProgress":1' "challenges won after pressing it again" "$logs/out2"

race select 0.4 "$logs/out3" RaceLoose
expect "$(dialogs "$logs/out3")" "SelectRace BrakeStartLights RaceLoose " "the plain race braked early" "$logs/out3"
grep -q 'zone in [0-9]* m' "$logs/out3" || { echo "the HUD never showed the distance to the zone"; exit 1; }
expect "$(profile DailyWinsTotal)" '"DailyWinsTotal":1' "daily wins after a loss" "$logs/out3"
