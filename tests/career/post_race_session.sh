#!/bin/sh
# Quick races from the hub played to their end from files of input. A strong car wins: the player
# sees the standings and the prizes, the league prize waits reserved in the saved profile until
# the map pays it. A weak car loses: the lose dialog shows the standings and "Retry" starts the
# race again.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders work

fail() { echo "$1"; tail -60 "$2"; exit 1; }

# A new profile, then one car in it as the claim would leave it, at `stars` and skill `level`.
profile() {
    dir=$1 stars=$2 level=$3
    mkdir -p "$dir"
    owned_car_profile "$program" "$save_tool" "$dir" "$work" "$stars"
    # The game completes the car record on its next start; then its stars and skills are raised.
    printf 'wait for Map\nwait 1\n' >"$work/idle"
    "$program" --data "$dir" --frames 3000 <"$work/idle" >/dev/null 2>&1
    "$save_tool" decipher-save "$dir/profile.save" "$work/profile.json"
    sed -i -e "s/\"Stars\":[0-9]*,\"SlotLevels\"/\"Stars\":$stars,\"SlotLevels\"/" \
           -e "s/\"Id\":\"\(skill_[a-z]*\)\",\"Level\":1}/\"Id\":\"\1\",\"Level\":$level}/g" "$work/profile.json"
    grep -q "\"skill_power\",\"Level\":$level}" "$work/profile.json" || { echo "the car has no skills to raise"; exit 1; }
    rm -f "$dir/profile.save.backup"
    "$save_tool" encipher-save "$work/profile.json" "$dir/profile.save"
}

# Starts the race, fires nitro every second of it the given number of times (30 when not given),
# then plays the given lines.
race() {
    { printf 'wait for Race\nRace\nwait for Nitro\n'
      for _ in $(seq "${4:-30}"); do printf 'Nitro\nwait 1\n'; done
      printf "$1"; } >"$work/input"
    "$program" --data "$2" --seed 1 --frames 20000 <"$work/input" >"$3" 2>"$3.err"
}

profile "$work/strong" 5 5
cp -r "$work/strong" "$work/strong2"

# Won: the standings, then the prizes; the input ends there, which quits with the save.
race 'wait for Next\nwait 1.5\nNext\nwait for Garage\nwait 1\n' "$work/strong" "$work/win1"
grep -q '\[dialog\] RaceWin' "$work/win1" || fail "no win dialog" "$work/win1"
grep -q '^ *1  Lv [0-9]*  NewPlayer  [0-9]*\.[0-9][0-9][0-9] .*COG' "$work/win1" || fail "no first row of the player" "$work/win1"
grep -q '\[dialog\] RaceRewardsLeague' "$work/win1" || fail "no rewards dialog" "$work/win1"
"$save_tool" decipher-save "$work/strong/profile.save" "$work/win1.json"
grep -q '"ReservedPrizes":{[^}]*"league_rating_points":[1-9]' "$work/win1.json" ||
    { echo "no reserved league prize"; grep -o '"ReservedPrizes":{[^}]*}' "$work/win1.json"; exit 1; }
grep -q '"ReservedPrizes":{[^}]*"silver":[1-9]' "$work/win1.json" || { echo "no reserved silver"; exit 1; }

# The same race on to the map, which pays the reserved prizes.
race 'wait for Next\nwait 1.5\nNext\nwait for Garage\nwait 1\nNext\nwait for Map\nwait 2\n' "$work/strong2" "$work/win2"
last=$(grep -n '\[dialog\] RaceRewardsLeague' "$work/win2" | tail -1 | cut -d: -f1)
[ -n "$last" ] || fail "no rewards dialog" "$work/win2"
tail -n +"$last" "$work/win2" | grep -q '^\[screen\] Map' || fail "not back on the map" "$work/win2"
"$save_tool" decipher-save "$work/strong2/profile.save" "$work/win2.json"
if grep -q '"ReservedPrizes":{[^}]*"league_rating_points"' "$work/win2.json"; then echo "the map kept the cups reserved"; exit 1; fi

# Lost with a weak car and no nitro: "Retry" leads through the rivals to the race again.
profile "$work/weak" 1 1
race 'wait 50\nwait for Retry\nwait 1\nRetry\nwait for Nitro\nwait 1\n' "$work/weak" "$work/lose" 0
grep -q '\[dialog\] RaceLoose' "$work/lose" || fail "no lose dialog" "$work/lose"
grep -q 'Lv .*NewPlayer .*COG' "$work/lose" || fail "no row of the player" "$work/lose"
after=$(grep -n '^\[overlay\] SplashScreenDefault' "$work/lose" | tail -1 | cut -d: -f1)
[ -n "$after" ] || fail "no splash after the result" "$work/lose"
tail -n +"$after" "$work/lose" | grep -q '^\[screen\] Race' || fail "the race did not start again" "$work/lose"
