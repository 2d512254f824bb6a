#!/bin/sh
# `nightlane --generate-race` of the configured and profile origins and `--generate-rewards`: every
# kind prints a race, one seed on one profile prints it byte for byte again, and refused arguments
# print nothing.
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset NIGHTLANE_SERVER || true

for kind in Tour Career Tutorial MonoSeries Championship TestDrive Brake Debug Duel PVP Tournament; do
    for run in 1 2; do
        "$program" --data "$work/$kind$run" --generate-race "$kind" --seed 5 >"$work/$kind.out$run" 2>"$work/$kind.err$run" ||
            { echo "$kind: no race"; cat "$work/$kind.err$run"; exit 1; }
    done
    grep -q '"PlayerMember": {' "$work/$kind.out1" || { echo "$kind: no player in the record"; exit 1; }
    cmp -s "$work/$kind.out1" "$work/$kind.out2" || { echo "$kind: one seed printed two races"; diff "$work/$kind.out1" "$work/$kind.out2" | head; exit 1; }
done
for step in 0 1 2 3 4 6; do
    "$program" --data "$work/tournament" --generate-race Tournament --row 1 --progress "$step" --seed 2 >"$work/t$step" ||
        { echo "tournament step $step: no race"; exit 1; }
done

# The PvP race keeps its slot, whose stake a win pays twice.
"$program" --data "$work/pvp" --generate-race PVP --row 2 --seed 9 >"$work/pvp.out"
for run in 1 2; do
    "$program" --data "$work/pvp" --generate-rewards PVP --result win --seed 9 >"$work/pvp.prizes$run"
done
cmp -s "$work/pvp.prizes1" "$work/pvp.prizes2" || { echo "one seed paid two prize lists"; exit 1; }
grep -q '^  pvp_points 30$' "$work/pvp.prizes1" || { echo "PvP win points:"; cat "$work/pvp.prizes1"; exit 1; }

"$program" --data "$work/tour" --generate-rewards Tour --result win --row 1-3 --place 2 --cars 2 >"$work/tour.prizes"
grep -q '^  silver [0-9]' "$work/tour.prizes" || { echo "tour prizes:"; cat "$work/tour.prizes"; exit 1; }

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
refuse 2 --generate-race Tour --row 9-9
refuse 2 --generate-race Tour --progress 1
refuse 2 --generate-race Career --complexity HARD
refuse 2 --generate-race PVP --row 4
refuse 2 --generate-race CrowdRaces --row 1
refuse 2 --generate-rewards League
refuse 2 --generate-rewards Tour --result win
refuse 2 --generate-rewards League --result draw
refuse 2 --generate-rewards Arena --result win
refuse 2 --generate-rewards League --result win --place 1
