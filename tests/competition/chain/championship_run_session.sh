#!/bin/sh
# A signed-in player with one car and two engine cards runs today's first championship event
# from the hub: the leader board leads to the car list, the preparation and the engine slot's
# cards; the first card goes in, the run starts, ends in the result, and Retry runs it again,
# whose result compares it with the first. Back on the hub the event's card shows the time and
# place 1. The save holds the second time, the card set of the run and the car's own cards; the
# server's board the second time.
set -eu
server_program=$1 game_program=$2 save_tool=$3
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
server=
unset NIGHTLANE_SERVER || true
. "$(dirname "$0")/../../common/owned_car_profile.sh"
. "$(dirname "$0")/../../common/game_server.sh"

start_game_server "$server_program" "$work"

mkdir -p "$work/data"
owned_car_profile "$game_program" "$save_tool" "$work/data" "$work"
# A first start signs p1 in at the server, which gives the account its uid.
printf 'wait for Map\n' >"$work/first"
"$game_program" --server "$url" --sign-in p1 --data "$work/data" --frames 3000 <"$work/first" >"$work/first.out" 2>&1
uid=$(python3 -c "import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute(\"SELECT uid FROM social WHERE account='p1'\").fetchone()[0])" "$work/server.sqlite")
[ -n "$uid" ] || { echo "p1 has no uid at the server"; exit 1; }

# The built-in rotation: seven days, the day turning at 00:00 UTC; slot 1's event of day d is 100 d + 1.
eval "$(python3 - <<'PY'
import datetime
now = datetime.datetime.now(datetime.timezone.utc)
d = now.timetuple().tm_yday % 7
event = 100 * (d or 7) + 1
print(f"today={event} today_board=ch_daily_{event}_{now.day}_{now.month}_{now.year}")
PY
)"

# Two engine cards, and none on the car.
"$save_tool" decipher-save "$work/data/profile.save" "$work/profile.json"
python3 - "$work/profile.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
d["UserProfileData"]["CarUpgradeCards"] = [
    {"Id": "uc_engine_common_vortex", "Level": 1, "CarModels": [], "LastLevel": 1},
    {"Id": "uc_engine_rare_kinetic", "Level": 1, "CarModels": [], "LastLevel": 1}]
json.dump(d, open(sys.argv[1], "w"), separators=(",", ":"))
PY
rm -f "$work/data/profile.save.backup"
"$save_tool" encipher-save "$work/profile.json" "$work/data/profile.save"

# A run: the start's pedal, then the car drives to the end (under two minutes of game time; a
# wait for a name lasts at most 30 s).
# The second run burns its nitro, so the two times differ.
run='wait for Pedal\nwait 1\nPedal\nwait 2\n'
result='wait 115\nwait for ChampionshipResult\nwait 1\n'
printf "wait for Map\nChampionship\nwait for ChampionshipDialog\nwait 1\nEvent\nwait for ChampionshipLeadersBoard\nwait 1\nNext\nwait for ChampionshipCarSelection\nNext\nwait for ChampionshipCarPrepare\nEngine\nwait for ChampionshipUCardSelection\nwait 1\nCardItem\nInstall\nwait 1\nStart\n${run}${result}Retry\n${run}wait for Nitro\nwait 1\nNitro\n${result}Next\nwait for Map\nwait for ChampionshipDialog\nwait 2\nquit\n" >"$work/input"
"$game_program" --server "$url" --sign-in p1 --data "$work/data" --seed 1 --frames 40000 <"$work/input" >"$work/out" 2>"$work/err" || true
fail() { echo "$1"; tail -80 "$work/out"; exit 1; }
for dialog in ChampionshipLeadersBoard ChampionshipCarSelection ChampionshipCarPrepare ChampionshipUCardSelection ChampionshipResult; do
    grep -q "\[dialog\] $dialog" "$work/out" || fail "$dialog did not open"
done
grep -q 'Engine: empty 2' "$work/out" || fail "the engine slot showed no two cards to install"
grep -q 'Engine: Engine kit (common) 5' "$work/out" || fail "the first card did not go into the engine slot"
[ "$(grep -c '^\[screen\] Race' "$work/out")" -ge 2 ] || fail "the run did not start twice"
# The first run has nothing to compare with; the second shows its difference to the first.
times=$(grep -A3 '\[dialog\] ChampionshipResult' "$work/out" | grep -oE '^ *[0-9]{2,}\.[0-9]{3} s$' | sed 's/^ *//' | uniq)
first=$(echo "$times" | head -1 | cut -d' ' -f1)
second=$(echo "$times" | tail -1 | cut -d' ' -f1)
[ -n "$first" ] && [ -n "$second" ] && [ "$first" != "$second" ] || fail "the results show no two run times: $times"
# The difference of the unrounded times may round a millisecond away from that of the shown ones.
shown=$(grep -oE '^ *[-+][0-9]{2,}\.[0-9]{3} s$' "$work/out" | sed 's/^ *//' | tail -1 | cut -d' ' -f1)
[ -n "$shown" ] || fail "the second result shows no difference"
python3 -c "import sys; f, s, d = map(float, sys.argv[1:]); assert abs((s - f) - d) <= 0.0015 and (d > 0) == (s > f), (f, s, d)" \
    "$first" "$second" "$shown" || fail "the second result shows $shown between $first and $second"
# The championship dialog stays open under the run, so the hub shows it again with the event's
# card: the time and the place.
tail -n +"$(grep -n '\[dialog\] ChampionshipDialog' "$work/out" | tail -1 | cut -d: -f1)" "$work/out" >"$work/last"
grep -A1 "^ *$second s\$" "$work/last" | tail -1 | grep -q '^ *1$' || fail "the event's card does not show the last time $second and place 1"

"$save_tool" decipher-save "$work/data/profile.save" "$work/after.json"
python3 - "$work/after.json" "$today" "$first" "$second" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
p, today, first, second = d["UserProfileData"], sys.argv[2], float(sys.argv[3]), float(sys.argv[4])
entry = p["ChampionshipSave"][today]
assert abs(entry["time"] - second) < 0.0015, ("stored", entry, "second", second, "first", first)
assert p["ChampionshipLastID"] == today, p["ChampionshipLastID"]
assert p["ChampionshipLastUCardsSet"][0] == "uc_engine_common_vortex", p["ChampionshipLastUCardsSet"]
car = [c for c in d["Cars"] if c["Model"] == "hatch_gt"][0]
assert not any(car["UpgradeCards"]), ("the car's own cards changed", car["UpgradeCards"])
PY
python3 - "$work/server.sqlite" "$uid" "$today_board" "$second" <<'PY'
import sqlite3, sys
db, uid, board, second = sqlite3.connect(sys.argv[1]), sys.argv[2], sys.argv[3], float(sys.argv[4])
row = db.execute("SELECT value FROM entries WHERE board=? AND uid=?", (board, uid)).fetchone()
assert row is not None, ("no entry of the player on", board)
assert abs(row[0] - round(second * 1000)) <= 1, ("board value", row[0], "second", second)
PY
