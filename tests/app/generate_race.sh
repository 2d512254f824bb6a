#!/bin/sh
# `nightlane --generate-race`: the same seed and profile print the same record, the race button's
# kinds walk on from run to run through the saved profile, and refused arguments print nothing.
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset NIGHTLANE_SERVER || true

origin() { grep -o '"Origin": *"[A-Za-z]*"' "$1" | head -n 1 | sed 's/.*"\([A-Za-z]*\)"$/\1/'; }

# Two new profiles, one seed: byte for byte the same record.
for run in 1 2; do
    "$program" --data "$work/new$run" --generate-race CrowdRaces --complexity NORMAL --seed 7 >"$work/out$run" 2>"$work/err$run"
done
[ -s "$work/out1" ] || { echo "no record printed:"; cat "$work/err1"; exit 1; }
cmp -s "$work/out1" "$work/out2" || { echo "the same seed printed two records"; diff "$work/out1" "$work/out2" | head; exit 1; }
[ "$(origin "$work/out1")" = CrowdRaces ] || { echo "not a crowd race"; exit 1; }

# The same saved profile twice: the same record again.
cp -r "$work/new1" "$work/copy1"
cp -r "$work/new1" "$work/copy2"
for run in 1 2; do
    "$program" --data "$work/copy$run" --generate-race TimeTrials --seed 11 >"$work/again$run"
done
cmp -s "$work/again1" "$work/again2" || { echo "the same profile and seed printed two records"; exit 1; }

# The race button on a new profile: six runs go round the five street kinds and begin again.
kinds=""
for run in 1 2 3 4 5 6; do
    "$program" --data "$work/button" --generate-race auto --seed "$run" >"$work/auto$run"
    kinds="$kinds $(origin "$work/auto$run")"
done
[ "$kinds" = " CrowdRaces GhostRaces TimeTrials DragNRace DragRacers CrowdRaces" ] || { echo "race button kinds:$kinds"; exit 1; }

# Refused arguments: exit code 2 (1 for an unknown track), one line on standard error, nothing printed.
refuse() {
    code=$1
    shift
    set +e
    "$program" --data "$work/refused" "$@" >"$work/rout" 2>"$work/rerr"
    got=$?
    set -e
    [ "$got" = "$code" ] || { echo "$*: exit code $got, not $code"; cat "$work/rerr"; exit 1; }
    [ ! -s "$work/rout" ] || { echo "$*: printed on standard output"; exit 1; }
    [ -s "$work/rerr" ] || { echo "$*: said nothing on standard error"; exit 1; }
}
refuse 2 --generate-race Crowd
refuse 2 --generate-race CrowdRaces --complexity EASY
refuse 2 --generate-race CrowdRaces --car no_such_car
refuse 2 --complexity HARD
refuse 1 --generate-race GhostRaces --track nowhere
grep -q "track nowhere" "$work/rerr" || { echo "the unknown track is not named"; cat "$work/rerr"; exit 1; }
