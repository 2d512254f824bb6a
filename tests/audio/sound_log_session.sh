#!/bin/sh
# With --sound-log a player who owns a car hears, in the log on standard error: the menu music on
# the hub, a button, the music switched off and on in the profile, a quick race from its loading
# to its end with the car's engine loops, the wind and everything stopped after the finish, then
# the menu music again. Two runs of the same session log the same sounds.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders work

mkdir -p "$work/clean"
owned_car_profile "$program" "$save_tool" "$work/clean" "$work"

# The music is switched off and, a second later, on again; the race runs to its end in fast-step
# (only the waits for a screen follow real time) and the result goes on to the hub.
printf 'wait for Map\nProfile\nMusic\nwait 1\nMusic\nClose\nwait for Race\nRace\nwait 50\nwait for Continue\nwait 1\nContinue\nwait for Map\nwait 2\n' >"$work/input"
for run in 1 2; do
    rm -rf "$work/data$run"
    cp -r "$work/clean" "$work/data$run"
    "$program" --data "$work/data$run" --seed 1 --frames 12000 --sound-log <"$work/input" >"$work/out$run" 2>"$work/err$run"
    grep '^\[Audio\]' "$work/err$run" >"$work/sounds$run" || true
done

fail() { echo "$1"; tail -40 "$work/sounds1"; exit 1; }
grep -q '^\[screen\] Map' "$work/out1" || fail "never on the hub"
grep -q 'RaceLoose\|RaceWin' "$work/out1" || fail "the race never ended"

# Each pattern must come after the one before it.
line=0
for pattern in 'start serene menu loop' 'start UI/2774 sounds once' 'start surround1 sounds loop' \
               'start serene menu loop' 'state RaceLoading snapshot race_load 0.5 s' \
               'start engine_0_idle sounds loop' 'start engine_0_launch sounds loop' 'start gear_shift sounds loop' \
               'state Race snapshot race 0.5 s' 'start wind sounds loop' 'stop all loops' 'state Menu snapshot menu 0.5 s'; do
    next=$(tail -n +"$((line + 1))" "$work/sounds1" | grep -n -m1 -F "$pattern" | cut -d: -f1) || true
    [ -n "$next" ] || fail "not heard after line $line: $pattern"
    line=$((line + next))
done

# The sounds the session is about come in the same order in both runs (the race's loading runs on
# workers, so what the loading screen plays meanwhile may fall on other frames).
for run in 1 2; do
    grep -E 'serene|UI/2774|surround1|state |engine_0_|gear_shift|wind|stop all' "$work/sounds$run" >"$work/heard$run" || true
done
cmp -s "$work/heard1" "$work/heard2" || { echo "two runs heard different sounds"; diff "$work/heard1" "$work/heard2" | head -20; exit 1; }
