#!/bin/sh
# The racing tour and the autorace from the hub, played from a file of input. A car at 60 racing
# points claims its 50 tier in the racing tour dialog; a ticket bought for gold in the ticket alert
# pays for an autorace whose result window forces a win; the hub's tour panel then shows the
# points of that win, and the saved profile holds the claim, the win and the prizes.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders work

fail() { echo "$1"; tail -60 "$2"; exit 1; }
amount() { grep -o "\"$1\":[0-9]*" "$2" | head -1 | cut -d: -f2; }

mkdir -p "$work/p"
owned_car_profile "$program" "$save_tool" "$work/p" "$work"
# The game makes the car's tour record on its next start; then the record is moved on.
printf 'wait for Map\nwait 1\n' >"$work/idle"
"$program" --data "$work/p" --frames 3000 <"$work/idle" >/dev/null 2>&1
"$save_tool" decipher-save "$work/p/profile.save" "$work/before.json"
sed -i -e 's/"FinishCounter":0/"FinishCounter":60/' \
       -e 's/"SeriesAutoraceResults":\[[^]]*\]/"SeriesAutoraceResults":[false,false,false]/' "$work/before.json"
grep -q '"CarModel":"hatch_gt","ClaimedRewards":\[\],"Started":"[^"]*","FinishCounter":60' "$work/before.json" ||
    { echo "the car has no tour record to raise"; exit 1; }
rm -f "$work/p/profile.save.backup"
"$save_tool" encipher-save "$work/before.json" "$work/p/profile.save"

cat >"$work/input" <<'LINES'
wait for Map
wait 1
Racing tour
wait for RacingTour
wait 1
Claim
wait for Rewards
wait 1
Close
wait 1
Close
wait 1
Autorace
wait for AutopilotTicketsAlert
wait 1
Buy one
wait for Rewards
wait 1
Close
wait 1
Autorace
wait for SeriesAutorace
wait for Rewards
wait 1
Close
wait 4
LINES
"$program" --data "$work/p" --seed 1 --frames 20000 <"$work/input" >"$work/out" 2>"$work/err" || fail "the session failed" "$work/err"

grep -q 'Tour 60/150' "$work/out" || fail "the hub's tour panel does not show 60/150" "$work/out"
grep -q '\[dialog\] RacingTour' "$work/out" || fail "no racing tour dialog" "$work/out"
grep -q '\[dialog\] AutopilotTicketsAlert' "$work/out" || fail "no ticket alert" "$work/out"
grep -q '\[screen\] SeriesAutorace' "$work/out" || fail "no autorace screen" "$work/out"
if grep -q '\[screen\] Garage' "$work/out"; then fail "a closed dialog let the hub open the garage" "$work/out"; fi

"$save_tool" decipher-save "$work/p/profile.save" "$work/after.json"
per_win=$(grep -o 'Tour 60/150' "$work/out" >/dev/null && grep -o '+[0-9]* a win' "$work/out" | head -1 | tr -dc 0-9)
[ -n "$per_win" ] || fail "no points per win shown" "$work/out"
expected=$((60 + per_win))
grep -q "Tour $expected/150" "$work/out" || fail "the hub does not show $expected/150 after the win" "$work/out"
grep -q "\"CarModel\":\"hatch_gt\",\"ClaimedRewards\":\[2\],\"Started\":\"[^\"]*\",\"FinishCounter\":$expected" "$work/after.json" ||
    { echo "the tour record is not claimed at 2 and raised to $expected:"; grep -o '"SeriesCarRewards":[^]]*]' "$work/after.json"; exit 1; }
grep -q '"SeriesCrowdRaces":{"Wins":1,' "$work/after.json" || { echo "the crowd series counted no win"; exit 1; }
[ "$(amount autopilot_ticket "$work/after.json")" -eq 0 ] || { echo "a ticket is left"; exit 1; }
gold_before=$(amount gold "$work/before.json") gold_after=$(amount gold "$work/after.json")
[ "$gold_after" -eq $((gold_before - 5)) ] || { echo "gold $gold_before -> $gold_after, not 5 fewer"; exit 1; }
silver_before=$(amount silver "$work/before.json") silver_after=$(amount silver "$work/after.json")
[ "$silver_after" -eq $((silver_before + 2600)) ] || { echo "silver $silver_before -> $silver_after, not 2600 more"; exit 1; }
exit 0
