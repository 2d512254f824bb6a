#!/bin/sh
# `nightlane --race`: a bad record is one line on standard error and exit code 1, a timeout exit
# code 3, refused arguments exit code 2, and a race on a new data folder saves no profile.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset NIGHTLANE_SERVER || true
fail() { echo "$1"; exit 1; }

"$program" --data "$work/gen" --generate-race CrowdRaces --seed 7 >"$work/race.json" 2>/dev/null || fail "no race generated"

echo '{"Track": {"Id": "docks"}}' | "$program" --data "$work/a" --race - >"$work/out" 2>"$work/err"
[ $? -eq 1 ] || fail "a record without a player did not exit with 1"
[ ! -s "$work/out" ] || fail "a refused record printed a result"
grep -q '^nightlane: <stdin>: PlayerMember: missing$' "$work/err" || { cat "$work/err"; fail "no error naming the field"; }

sed 's/"lane_4_to_34_00"/"..\/x"/' "$work/race.json" >"$work/bad.json"
"$program" --data "$work/a" --race "$work/bad.json" >/dev/null 2>"$work/err"
[ $? -eq 1 ] || fail "a record that is refused did not exit with 1"
[ "$(grep -c '^nightlane:' "$work/err")" -eq 1 ] || { cat "$work/err"; fail "not one error line"; }

"$program" --data "$work/b" --race "$work/race.json" --timeout 2 --seed 1 >"$work/out" 2>/dev/null
[ $? -eq 3 ] || fail "a race past its timeout did not exit with 3"
grep -q '"ended":false' "$work/out" || fail "a timed-out race did not say so"

"$program" --data "$work/c" --race "$work/race.json" --seed 1 --fps 30 >"$work/out" 2>/dev/null || fail "the race did not end"
grep -q '"ended":true' "$work/out" || fail "no ended race printed"
[ -z "$(find "$work/c" -type f 2>/dev/null)" ] || { find "$work/c" -type f; fail "the race wrote files into the data folder"; }

for args in "--race x --fps 0" "--timeout 5" "--race x --generate-race CrowdRaces"; do
    # shellcheck disable=SC2086
    "$program" $args >/dev/null 2>&1
    [ $? -eq 2 ] || fail "'$args' was not refused"
done
exit 0
