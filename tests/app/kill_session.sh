#!/bin/bash
# A scripted session killed with SIGKILL at random moments, many times: every next start loads
# the profile it left (the last save or the one before), never a new one.
set -eu
program=$1
runs=${2:-12}
data=$(mktemp -d)
logs=$(mktemp -d)
trap 'rm -rf "$data" "$logs"' EXIT
unset NIGHTLANE_SERVER || true

# The first run quits once it has saved a profile (a slow machine only waits longer).
(for _ in $(seq 600); do [ -f "$data/profile.save" ] && break; sleep 0.1; done; echo quit) |
    "$program" --data "$data" >/dev/null 2>&1
[ -f "$data/profile.save" ] || { echo "the first run saved no profile"; exit 1; }

for i in $(seq "$runs"); do
    # The input is a fifo this script holds open too, so it never ends before the kill, and a line
    # written after the kill goes into the pipe, not to a reader that is gone.
    mkfifo "$logs/input$i"
    exec 3<>"$logs/input$i"
    # Pause and resume save; the kill lands anywhere in the load or between the saves.
    "$program" --data "$data" <"$logs/input$i" >/dev/null 2>"$logs/err" &
    game=$!
    (for k in 1 2 3 4 5 6; do sleep 0.1; echo pause; echo resume; done) >&3 &
    feeder=$!
    sleep "0.$(( RANDOM % 9 + 1 ))$(( RANDOM % 10 ))"
    kill -KILL "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    kill "$feeder" 2>/dev/null || true
    wait "$feeder" 2>/dev/null || true
    exec 3>&-
    if ls "$data" | grep -q '\.replaced$\|\.corrupt$'; then
        echo "run $i: a start made a new profile"; ls -la "$data"; cat "$logs/err"; exit 1
    fi
    [ -f "$data/profile.save" ] || [ -f "$data/profile.save.backup" ] || { echo "run $i: no profile left"; exit 1; }
done
