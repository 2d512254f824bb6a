#!/bin/sh
# A player with three crate missions (the first done), 20 gold and 3 crate keys collects the first
# mission's prize from the hub's crown crate, skips the second for gold, then opens the first crate
# of the four-keys dialog. The save holds the collected mission, the skipped one, the gold paid and
# the key spent.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
sed -i -e 's/"CrateQuest":{"Quests":\[[^]]*\],"QuestNextIndex":[0-9]*,"Progress":[0-9]*,"Counter":[0-9]*}/"CrateQuest":{"Quests":[{"Id":1,"Progress":3.0},{"Id":2,"Progress":0.0},{"Id":3,"Progress":0.0}],"QuestNextIndex":4,"Progress":0,"Counter":0}/' \
       -e 's/"gold":[0-9]*/"gold":20/' -e 's/"key_for_crate":[0-9]*/"key_for_crate":3/' "$logs/profile.json"
grep -q '"Id":1,"Progress":3.0' "$logs/profile.json" || { echo "the profile took no missions"; exit 1; }
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$data/profile.save"

fail() { echo "$1"; tail -80 "$2"; exit 1; }
amount() { grep -o "\"$2\":-\?[0-9]*" "$1" | head -1 | sed 's/.*://'; }

{
    printf 'wait for Crown crate\nCrown crate\nwait for CrateMissions\nwait for Obtain\nObtain\n'
    printf 'wait for Rewards\nClose\n'
    printf 'wait for CrateMissions\nwait for Skip\nSkip\nwait for SkipCrateMissionsAlert\nSkip\n'
    printf 'wait for Obtain\nClose\nwait for Four keys\nFour keys\nwait for Crate4Keys\nOpen\n'
    printf 'wait for LeagueCrateOpeningDialog\nwait for Skip\nSkip\nwait for Continue\nContinue\n'
    printf 'wait for Crate4Keys\nClose\nwait for Map\nquit\n'
} >"$logs/input"
"$program" --data "$data" --frames 6000 <"$logs/input" >"$logs/out" 2>"$logs/err"

grep -q '1/3' "$logs/out" || fail "the mission's progress was not shown" "$logs/out"
grep -q 'Win 3 races' "$logs/out" || fail "the mission was not named" "$logs/out"
grep -q '\[dialog\] Rewards' "$logs/out" || fail "the prize was not shown" "$logs/out"
grep -A4 '\[dialog\] SkipCrateMissionsAlert' "$logs/out" | tr -s ' \n' ' ' | grep -q ' 10 Gold ' ||
    fail "the skip price was not shown" "$logs/out"
grep -q '\[dialog\] Crate4Keys' "$logs/out" || fail "the four-keys dialog did not open" "$logs/out"

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
quests=$(grep -o '"CrateQuest":{"Quests":\[[^]]*\][^}]*}' "$logs/after.json")
case $quests in
*'"Progress":1,"Counter":1}') ;;
*) fail "the main counter: $quests" "$logs/out" ;;
esac
case $quests in
*'{"Id":1,'*) fail "the collected mission is still there: $quests" "$logs/out" ;;
esac
case $quests in
*'{"Id":2,"Progress":5.0}'*) ;;
*) fail "the skipped mission: $quests" "$logs/out" ;;
esac
[ "$(amount "$logs/after.json" gold)" -le 10 ] || fail "the skip's 10 gold were not paid" "$logs/out"
[ "$(amount "$logs/after.json" KeysSpent)" = 1 ] || fail "the key spent was not counted" "$logs/out"
[ "$(amount "$logs/after.json" key_for_crate)" = 2 ] || fail "the key was not paid" "$logs/out"
