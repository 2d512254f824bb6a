#!/bin/sh
# A player who owns a car starts the game against a freshly started game server and opens the
# hub's leader board: signed in with --sign-in it opens, without the option the sign-in alert
# shows in its place. A bad account id stops the program before the game starts.
set -eu
server_program=$1 game_program=$2 save_tool=$3
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
server=
unset NIGHTLANE_SERVER || true
. "$(dirname "$0")/../common/owned_car_profile.sh"
. "$(dirname "$0")/../common/game_server.sh"

for bad in "" "$(printf '%065d' 0)" "$(printf 'tab\there')"; do
    if "$game_program" --sign-in "$bad" --frames 1 </dev/null >"$work/out" 2>"$work/err"; then
        echo "the account id '$bad' was taken"; exit 1
    else
        status=$?
    fi
    [ "$status" -eq 2 ] || { echo "the account id '$bad' exited $status, not 2"; exit 1; }
    grep -q "^nightlane: --sign-in: the account id" "$work/err" || { echo "no reason given:"; cat "$work/err"; exit 1; }
    [ ! -s "$work/out" ] || { echo "the game started with the account id '$bad'"; exit 1; }
done

# Starts the server on a new state file and waits for its address.
start_server() {
    rm -f "$work"/server.sqlite*
    start_game_server "$server_program" "$work"
}
stop_server() {
    kill "$server"
    wait "$server" || true
    server=
}

# Opens the leader board from the hub and waits for what it opens (the board or the sign-in
# alert), then for its answers to come; the input waits for each view in real time, as the load
# and the server's answers take it.
leader_board() {
    name=$1 opens=$2
    shift 2
    rm -rf "$work/$name"
    mkdir -p "$work/$name/data"
    owned_car_profile "$game_program" "$save_tool" "$work/$name/data" "$work/$name"
    printf 'wait for Map\nwait for Leader board\nLeader board\nwait for %s\nwait 2\n' "$opens" >"$work/$name/input"
    "$game_program" --server "$url" --data "$work/$name/data" --frames 6000 "$@" \
        <"$work/$name/input" >"$work/$name/out" 2>"$work/$name/err"
    grep -q '^\[screen\] Map' "$work/$name/out" || { echo "$name: the hub never showed:"; tail -40 "$work/$name/err"; exit 1; }
    if grep -q "ErrorServerTimeout\|Something went wrong" "$work/$name/out"; then
        echo "$name: the load failed on the way:"; tail -40 "$work/$name/err"; exit 1
    fi
}

start_server
leader_board signed-in LeadersBoard --sign-in local-1
grep -q '\[dialog\] LeadersBoard' "$work/signed-in/out" || { echo "signed in, the leader board did not open:"; tail -40 "$work/signed-in/out"; exit 1; }
if grep -q 'SocialLogInAlert' "$work/signed-in/out"; then echo "signed in, the sign-in alert showed"; exit 1; fi
stop_server

start_server
leader_board guest SocialLogInAlert
grep -q '\[dialog\] SocialLogInAlert' "$work/guest/out" || { echo "without --sign-in, the sign-in alert did not show:"; tail -40 "$work/guest/out"; exit 1; }
if grep -q '\[dialog\] LeadersBoard' "$work/guest/out"; then echo "without --sign-in, the leader board opened"; exit 1; fi
stop_server
