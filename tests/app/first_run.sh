#!/bin/sh
# A new player's first start offline reaches the car claim with a new profile and the claimed car
# saved; the second start reads that profile back (no new one) and, with a car owned, opens the
# map; SIGTERM quits with the profile saved.
set -eu
program=$1
data=$(mktemp -d)
logs=$(mktemp -d)
trap 'rm -rf "$data" "$logs"' EXIT
unset NIGHTLANE_SERVER || true

# Starts the game, waits up to a minute for its screen to show the text, then ends it with the
# given command ("quit" from the player, or a signal name). A slow machine only waits longer.
session() {
    text=$1 out=$2 err=$3 how=$4
    rm -f "$logs/in"
    mkfifo "$logs/in"
    "$program" --data "$data" <"$logs/in" >"$out" 2>"$err" &
    game=$!
    exec 3>"$logs/in"
    for _ in $(seq 600); do
        grep -q "$text" "$out" 2>/dev/null && break
        sleep 0.1
    done
    if [ "$how" = quit ]; then echo quit >&3; else kill -"$how" "$game"; fi
    wait "$game" || true
    exec 3>&-
}

session "New car claimed" "$logs/out1" "$logs/err1" quit
[ -f "$data/profile.save" ] || { echo "the first run saved no profile"; exit 1; }
grep -q "\[screen\] CarClaim" "$logs/out1" || { echo "the first run did not reach the car claim"; exit 1; }

session "\[screen\] Map" "$logs/out2" "$logs/err2" quit
grep -q "\[screen\] Map" "$logs/out2" || { echo "the second run, with the claimed car, did not reach the map"; exit 1; }
if ls "$data" | grep -q '\.replaced$\|\.corrupt$'; then echo "the second run made a new profile"; ls "$data"; exit 1; fi

# SIGTERM: the game's own quit, saving on the way out.
session "\[screen\] Map" "$logs/out3" "$logs/err3" TERM
tail -n 3 "$logs/err3" | grep -q "save profile" || { echo "SIGTERM did not save:"; tail -n 5 "$logs/err3"; exit 1; }
