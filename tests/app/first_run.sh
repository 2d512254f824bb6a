#!/bin/sh
# A new player's first start offline reaches the first-car claim with a new profile saved; the
# second start reads that profile back (no new one), and SIGTERM quits with the profile saved.
set -eu
program=$1
data=$(mktemp -d)
logs=$(mktemp -d)
trap 'rm -rf "$data" "$logs"' EXIT
unset NIGHTLANE_SERVER || true

(sleep 2; echo quit) | "$program" --data "$data" >"$logs/out1" 2>"$logs/err1"
[ -f "$data/profile.save" ] || { echo "the first run saved no profile"; exit 1; }
grep -q "CarClaim (stand-in)" "$logs/out1" || { echo "the first run did not reach the car claim"; exit 1; }

(sleep 2; echo quit) | "$program" --data "$data" >"$logs/out2" 2>"$logs/err2"
grep -q "CarClaim (stand-in)" "$logs/out2" || { echo "the second run did not reach the car claim"; exit 1; }
if ls "$data" | grep -q '\.replaced$\|\.corrupt$'; then echo "the second run made a new profile"; ls "$data"; exit 1; fi

# SIGTERM: the game's own quit, saving on the way out.
mkfifo "$logs/in"
"$program" --data "$data" <"$logs/in" >/dev/null 2>"$logs/err3" &
game=$!
exec 3>"$logs/in"
sleep 2
kill -TERM "$game"
wait "$game" || true
exec 3>&-
tail -n 3 "$logs/err3" | grep -q "save profile" || { echo "SIGTERM did not save:"; tail -n 5 "$logs/err3"; exit 1; }
