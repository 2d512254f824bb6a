#!/bin/sh
# The game server started as a player starts it (no --param) serves what this build needs: a new
# player's online load downloads the configuration and reaches the first-car claim bound to a
# server uid. A --param replaces what the server serves by itself.
set -eu
server_program=$1
game_program=$2
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
server=
unset NIGHTLANE_SERVER || true
. "$(dirname "$0")/../common/game_server.sh"

# Starts the server with the given options and waits for its address.
start_server() {
    start_game_server "$server_program" "$work" "$@"
}
stop_server() {
    kill "$server"
    wait "$server" || true
}

# Plays until the log shows the text (up to a minute), then quits.
session() {
    text=$1 data=$2
    rm -f "$work/in"
    mkfifo "$work/in"
    "$game_program" --server "$url" --data "$data" <"$work/in" >"$work/out" 2>"$work/err" &
    game=$!
    exec 3>"$work/in"
    for _ in $(seq 600); do
        grep -q "$text" "$work/out" "$work/err" 2>/dev/null && break
        sleep 0.1
    done
    echo quit >&3
    wait "$game" || true
    exec 3>&-
}

start_server
session "New car claimed" "$work/player"
grep -q "New car claimed" "$work/out" || { echo "the online load did not reach the car claim:"; tail -n 20 "$work/err"; exit 1; }
grep -q "Request new config" "$work/err" || { echo "the configuration was not downloaded"; exit 1; }
[ -s "$work/player/config" ] || { echo "the downloaded configuration was not stored"; exit 1; }
grep -q "save profile for uid [0-9a-f]" "$work/err" || { echo "the profile is not bound to a server uid"; exit 1; }
if grep -q "Something went wrong\|ErrorServerTimeout" "$work/out" "$work/err"; then echo "the load failed on the way:"; cat "$work/err"; exit 1; fi
stop_server

start_server --param game_version=999999999
session "Client is outdated" "$work/player"
grep -q "Client is outdated" "$work/err" || { echo "--param game_version did not replace the build's own"; exit 1; }
