#!/bin/sh
# Every street race kind at every difficulty, on every track that offers it, runs to its end
# through `nightlane --race`; the same record and seed print the same result twice.
set -u
nightlane=$1
# "one": a single race of each kind at NORMAL (the sanitizer build, where a run costs much more).
scope=${2:-all}
# A kind of race alone, so the kinds run as tests of their own at once; every kind when none.
kinds=${3:-"CrowdRaces GhostRaces TimeTrials DragRacers DragNRace DriftTrains"}
complexities="VERY_EASY NORMAL HARD"
[ "$scope" = one ] && complexities=NORMAL
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
tracks="docks downtown highway industrial airfield mountain"
failed=0
runs=0
for kind in $kinds; do
  for complexity in $complexities; do
    if [ "$kind" = DriftTrains ]; then choices="-"; else choices=$tracks; fi
    for track in $choices; do
      set -- --generate-race "$kind" --complexity "$complexity" --seed 7
      [ "$track" = "-" ] || set -- "$@" --track "$track"
      # A track without the kind is refused by the generator: not a race to run.
      [ "$scope" = one ] && [ "${ran_kind:-}" = "$kind" ] && continue
      "$nightlane" --data "$data" "$@" >"$data/race.json" 2>/dev/null || continue
      ran_kind=$kind
      runs=$((runs + 1))
      "$nightlane" --data "$data" --race "$data/race.json" --seed 7 >"$data/first.json" 2>"$data/err.txt"
      code=$?
      if [ $code -ne 0 ] || ! grep -q '"ended":true' "$data/first.json"; then
        echo "FAIL $kind $complexity $track: exit $code"; tail -3 "$data/err.txt"; failed=1; continue
      fi
      "$nightlane" --data "$data" --race - --seed 7 <"$data/race.json" >"$data/second.json" 2>/dev/null
      if ! cmp -s "$data/first.json" "$data/second.json"; then
        echo "FAIL $kind $complexity $track: a second run printed another result"; failed=1
      fi
    done
  done
done
echo "$runs races"
[ $runs -gt 0 ] || failed=1
exit $failed
