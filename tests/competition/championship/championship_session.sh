#!/bin/sh
# A signed-in player with yesterday's time on a daily championship event: the new-day notice
# leads to the championship, whose waiting card pays place 2 once, and today's event's leader
# board lists the other players' times; the board scrolls, finds the player and goes back to the
# map. The save holds the prizes of that place, no ended entry and the notice's dismissal.
# The events and boards of the day are worked out here from the UTC clock, which the game reads
# through the server: a session the championship day turned under is played once more, on a day
# that has just begun.
set -eu
server_program=$1 game_program=$2 save_tool=$3
. "$(dirname "$0")/../../common/owned_car_profile.sh"
session_folders root
. "$(dirname "$0")/../../common/game_server.sh"

# session WORK: the whole session in a folder of its own; it writes the day it was set up for.
session() {
work=$1
mkdir -p "$work"
server=
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
date -u +%F >"$work/day"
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
def event(t):
    d = t.timetuple().tm_yday % 7
    return 100 * (d or 7) + 1
yesterday = now - datetime.timedelta(days=1)
board = lambda e, t: f"ch_daily_{e}_{t.day}_{t.month}_{t.year}"
print(f"today={event(now)} ended={event(yesterday)}")
print(f"today_board={board(event(now), now)} ended_board={board(event(yesterday), yesterday)}")
print(f"ended_start={yesterday.replace(hour=12, minute=0, second=0, microsecond=0).strftime('%Y-%m-%dT%H:%M:%SZ')}")
PY
)"

# The profile: yesterday's run of the ended event, 12.5 s.
"$save_tool" decipher-save "$work/data/profile.save" "$work/profile.json"
python3 - "$work/profile.json" "$ended" "$ended_start" <<'PY'
import json, sys
path, ended, start = sys.argv[1], sys.argv[2], sys.argv[3]
d = json.load(open(path))
d["UserProfileData"]["ChampionshipSave"] = {ended: {"start": start, "time": 12.5}}
json.dump(d, open(path, "w"), separators=(",", ":"))
PY
rm -f "$work/data/profile.save.backup"
"$save_tool" encipher-save "$work/profile.json" "$work/data/profile.save"
gold=$(python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['UserProfileData']['Resources']['gold'])" "$work/profile.json")

# Two rivals on today's board; on yesterday's board a rival at 12.0 s ahead of the player's 12.5 s.
python3 - "$work/server.sqlite" "$uid" "$today_board" "$ended_board" <<'PY'
import json, sqlite3, sys
db, uid, today, ended = sqlite3.connect(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
def light(name):
    return json.dumps({"sn_account": {}, "flag": "RU", "nickname": name, "experience": 500,
                       "car_short_info": {"number": "A1", "cog": 48, "experience": 30, "stars": 1,
                                          "cclass": "D", "model": "hatch_gt"}})
rows = [(today, "rival-a", 11250, light("Ann")), (today, "rival-b", 13500, light("Bob")),
        (ended, "rival-c", 12000, light("Cy")), (ended, uid, 12500, light("NewPlayer"))]
for n, (board, who, value, l) in enumerate(rows, 1):
    db.execute("INSERT INTO entries (board, uid, value, origin, light, heavy, seq) VALUES (?, ?, ?, 0, ?, '', ?)",
               (board, who, value, l, n))
db.commit()
PY

cat >"$work/input" <<'IN'
wait for Map
wait for NewChampionshipDialog
Next
wait for ChampionshipDialog
wait 1
Event
wait for SeasonRewards
OK
wait 2
IN
# Whatever reward view follows the grant is closed before the card is pressed again.
cat >>"$work/input" <<'IN'
wait for ChampionshipDialog
wait 1
Event
wait for Me
wait 2
scroll Board down
wait 1
Me
wait 1
Map
wait for Championship
quit
IN
"$game_program" --server "$url" --sign-in p1 --data "$work/data" --frames 20000 <"$work/input" >"$work/out" 2>"$work/err" || true
fail() { echo "$1"; tail -80 "$work/out"; exit 1; }
grep -q '\[dialog\] NewChampionshipDialog' "$work/out" || fail "no new-day notice"
grep -q '\[dialog\] ChampionshipDialog' "$work/out" || fail "the championship did not open"
grep -q '\[dialog\] SeasonRewards' "$work/out" || fail "no results dialog"
grep -q '12.500 s' "$work/out" || fail "the results dialog shows no time of 12.500 s"
grep -q '\[dialog\] ChampionshipLeadersBoard' "$work/out" || fail "the leader board did not open"
grep -q '11.250 s' "$work/out" || fail "the board shows no time of Ann"
grep -q '13.500 s' "$work/out" || fail "the board shows no time of Bob"
grep -q 'Top 1 Prizes:' "$work/out" || fail "the board shows no prize title"

"$save_tool" decipher-save "$work/data/profile.save" "$work/after.json"
python3 - "$work/after.json" "$ended" "$gold" <<'PY'
import json, sys
p = json.load(open(sys.argv[1]))["UserProfileData"]
ended, gold = sys.argv[2], int(sys.argv[3])
assert ended not in p["ChampionshipSave"], p["ChampionshipSave"]
assert p["Resources"]["gold"] == gold + 40, ("gold", p["Resources"]["gold"], gold)
assert p["Resources"].get("tournament_points", 0) == 60, ("tournament_points", p["Resources"].get("tournament_points"))
assert not p["newChampionshipDialogUpdate"].startswith("0001"), p["newChampionshipDialogUpdate"]
PY
}

# Each try runs as a job of its own, so that its first failing command ends it.
(session "$root/first-try") &
if ! wait $!; then
    [ "$(date -u +%F)" != "$(cat "$root/first-try/day")" ] || exit 1
    echo "the championship day turned during the session: once more"
    (session "$root/second-try") &
    wait $!
fi
