#!/bin/sh
# A player 10 xp short of level 2 comes back to the hub with 20 xp and 12 league points reserved:
# the prizes are paid, the level-up shows level 1 filling towards 2, its rewards list level 1's
# prize and VIP prize, and their close leads to the path to glory. The hub's league panel then
# reads the 12 cups, and the leagues dialog pages to the second league. Nothing of the level
# prizes is credited: they are claimed on the path to glory.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../../common/owned_car_profile.sh"
session_folders data work

fail() { echo "$1"; [ -n "${KEEP:-}" ] && cp "$2" "$KEEP"; tail -60 "$2"; exit 1; }

owned_car_profile "$program" "$save_tool" "$data" "$work"
"$save_tool" decipher-save "$data/profile.save" "$work/profile.json"
silver_before=$(grep -o '"silver":[0-9]*' "$work/profile.json" | head -1 | cut -d: -f2)
gold_before=$(grep -o '"gold":[0-9]*' "$work/profile.json" | head -1 | cut -d: -f2)
sed -i -e 's/"xp":[0-9]*/"xp":290/' -e 's/"league_rating_points":[0-9]*/"league_rating_points":0/' \
       -e 's/"ReservedPrizes":{}/"ReservedPrizes":{"league_rating_points":12,"xp":20}/' "$work/profile.json"
grep -q '"xp":290' "$work/profile.json" || { echo "the profile holds no experience"; exit 1; }
grep -q '"ReservedPrizes":{"league_rating_points":12,"xp":20}' "$work/profile.json" || { echo "nothing reserved"; exit 1; }
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$work/profile.json" "$data/profile.save"

cat >"$work/input" <<'INPUT'
wait for Map
wait for RaceLevelUpUser
wait 1
Close
wait for LevelUpRewards
Close
wait for LevelPathToGlory
Close
wait for StarterPackOffer
Close
wait 1
Leagues
wait for LeaguesInfoDialog
Next
wait 1
Close
wait 1
quit
INPUT
"$program" --data "$data" --frames 6000 <"$work/input" >"$work/out" 2>"$work/err"

# A dialog's views, each to the rule line after it.
section() { sed -n "/^ *\[dialog\] $1\$/,/^-----/p" "$work/out"; }
grep -q '^\[screen\] Map' "$work/out" || fail "the hub never showed" "$work/out"
section RaceLevelUpUser >"$work/level"
[ -s "$work/level" ] || fail "no level-up" "$work/out"
grep -q '^ *Level 1$' "$work/level" || fail "the level-up shows no level 1" "$work/level"
grep -q '^ *Next level 2$' "$work/level" || fail "the level-up shows no next level 2" "$work/level"
section LevelUpRewards >"$work/rewards"
[ -s "$work/rewards" ] || fail "no level rewards" "$work/out"
grep -A1 '^ *Silver$' "$work/rewards" | grep -q '^ *750$' || fail "the rewards list no 750 silver" "$work/rewards"
grep -A1 '^ *Gold$' "$work/rewards" | grep -q '^ *6$' || fail "the rewards list no 6 gold" "$work/rewards"
grep -q '^ *\[dialog\] LevelPathToGlory' "$work/out" || fail "the rewards did not lead to the path to glory" "$work/out"

# The hub's panel after the flights, as the last hub view before the leagues dialog shows it.
sed -n '/^ *\[dialog\] LevelPathToGlory/,/^ *\[dialog\] LeaguesInfoDialog/p' "$work/out" >"$work/hub"
grep -q '^ *Cups 12$' "$work/hub" || fail "the panel does not read 12 cups" "$work/hub"
grep -q '^ *12/300$' "$work/hub" || fail "the panel does not read 12/300" "$work/hub"
section LeaguesInfoDialog >"$work/leagues"
[ -s "$work/leagues" ] || fail "Leagues opened no dialog" "$work/out"
grep -q '^ *Rookie$' "$work/leagues" || fail "the dialog does not open at the first league" "$work/leagues"
grep -q '^ *Amateur$' "$work/leagues" || fail "Next does not show the second league" "$work/leagues"
grep -q '^ *300+$' "$work/leagues" || fail "the second league's threshold is missing" "$work/leagues"

"$save_tool" decipher-save "$data/profile.save" "$work/after.json"
grep -q '"xp":310' "$work/after.json" || { echo "the save holds no 310 xp"; grep -o '"xp":[0-9]*' "$work/after.json"; exit 1; }
grep -q '"league_rating_points":12' "$work/after.json" || { echo "the save holds no 12 cups"; exit 1; }
grep -q '"ReservedPrizes":{}' "$work/after.json" || { echo "prizes stayed reserved"; grep -o '"ReservedPrizes":{[^}]*}' "$work/after.json"; exit 1; }
[ "$(grep -o '"silver":[0-9]*' "$work/after.json" | head -1 | cut -d: -f2)" = "$silver_before" ] ||
    { echo "the level's silver was credited"; exit 1; }
[ "$(grep -o '"gold":[0-9]*' "$work/after.json" | head -1 | cut -d: -f2)" = "$gold_before" ] ||
    { echo "the level's gold was credited"; exit 1; }
