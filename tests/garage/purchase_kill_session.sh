#!/bin/bash
# A car bought in the garage, the game saved (sent to the background) at a different moment of the
# way from the press that pays to the claim screen each time, then killed with SIGKILL: every save
# it leaves holds the price paid and the car owned, or neither, and never the price twice.
set -eu
program=$1 save_tool=$2 runs=${3:-50}
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders base data logs

owned_car_profile "$program" "$save_tool" "$base" "$logs"
"$save_tool" decipher-save "$base/profile.save" "$logs/before.json"
gold_before=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["UserProfileData"]["Resources"]["gold"])' "$logs/before.json")

paid=0
for i in $(seq "$runs"); do
    rm -rf "$data" && cp -r "$base" "$data"
    rm -f "$logs/input" "$logs/output"
    mkfifo "$logs/input" "$logs/output"
    # This script holds the fifo open too: the game never sees the input end (which would quit).
    exec 3<>"$logs/input"
    "$program" --data "$data" --frames 40000 <"$logs/input" >"$logs/output" 2>"$logs/err" &
    game=$!
    exec 4<"$logs/output"
    # The save on pause lands i frames of game time after the press; the line after it, which the
    # game can only answer once the pause is handled, tells this script the save is written.
    printf 'wait for Map\nGarage\nwait for Next\nNext\nwait for Buy 3 Gold\nBuy 3 Gold\nwait %s\npause\nsaved-%s\n' \
        "$(printf '0.%03d' $(( (i - 1) * 20 )))" "$i" >&3
    # Each line is read as the game prints it: the answer to the marker, or the end of the game's
    # output, ends the wait, however long the machine takes.
    saved=
    : >"$logs/out"
    while IFS= read -r line <&4; do
        printf '%s\n' "$line" >>"$logs/out"
        case $line in *"saved-$i"*) saved=1; break ;; esac
    done
    [ -n "$saved" ] || { echo "run $i: the pause was never handled"; tail -40 "$logs/out"; exit 1; }
    kill -KILL "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    exec 3>&- 4<&-

    save=$data/profile.save
    [ -f "$save" ] || save=$data/profile.save.backup
    "$save_tool" decipher-save "$save" "$logs/after.json"
    outcome=$(python3 - "$logs/after.json" "$gold_before" <<'CHECK'
import json, sys
save = json.load(open(sys.argv[1]))
before = int(sys.argv[2])
owned = [car.get("Model") for car in save["Cars"]].count("compact_rs")
gold = save["UserProfileData"]["Resources"].get("gold")
if owned == 1 and gold == before - 3: print("bought")
elif owned == 0 and gold == before: print("untouched")
else: print("gold %s of %s with %d compact_rs" % (gold, before, owned))
CHECK
)
    case $outcome in
        bought) paid=$((paid + 1)) ;;
        untouched) ;;
        *) echo "run $i: $outcome"; exit 1 ;;
    esac
done
# The pause comes after the press in every run: each save holds the purchase.
[ "$paid" -eq "$runs" ] || { echo "only $paid of $runs saves after the press hold the purchase"; exit 1; }
