#!/bin/sh
# A signed-in player whose last season left prizes: the new-season notice leads to the season
# board, whose reward dialog pays the player's place once; the board's way back is the map, and
# the main menu shows the player card. The save holds the prizes and the season taken out of its
# list; a second start shows no notice. (A row's showcase is tested apart: a row's buttons come
# with the server's answer, which a scripted wait in frames cannot pace.)
set -eu
server_program=$1 game_program=$2 save_tool=$3
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
server=
unset NIGHTLANE_SERVER || true
. "$(dirname "$0")/../common/owned_car_profile.sh"
. "$(dirname "$0")/../common/game_server.sh"

start_game_server "$server_program" "$work"

mkdir -p "$work/data"
owned_car_profile "$game_program" "$save_tool" "$work/data" "$work"
# A first start signs p1 in at the server, which gives the account its uid.
printf 'wait for Map\n' >"$work/first"
"$game_program" --server "$url" --sign-in p1 --data "$work/data" --frames 3000 <"$work/first" >"$work/first.out" 2>&1
uid=$(python3 -c "import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute(\"SELECT uid FROM social WHERE account='p1'\").fetchone()[0])" "$work/server.sqlite")
[ -n "$uid" ] || { echo "p1 has no uid at the server"; exit 1; }

# The profile: 150 cups, and a value posted in the season before this one.
"$save_tool" decipher-save "$work/data/profile.save" "$work/profile.json"
season=$(python3 - "$work/profile.json" <<'PY'
import json, sys
path = sys.argv[1]
d = json.load(open(path))
p = d["UserProfileData"]
season = p["SeasonRecords"]["LastUpdated"]
p["Resources"]["league_rating_points"] = 150
p["SeasonRecords"]["LeaguePointsParticipated"] = [season - 1]
# Today's new cars from crates are all given, so the season's crate completes no car and no
# claim screen comes between it and its rewards.
p["NewCarsPerDayReceived"] = 99
json.dump(d, open(path, "w"), separators=(",", ":"))
print(season)
PY
)
rm -f "$work/data/profile.save.backup"
"$save_tool" encipher-save "$work/profile.json" "$work/data/profile.save"
gold=$(python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['UserProfileData']['Resources']['gold'])" "$work/profile.json")

# Three entries on the season board: a rival with a car, the player second, another rival.
python3 - "$work/server.sqlite" "$uid" <<'PY'
import json, sqlite3, sys
db, uid = sqlite3.connect(sys.argv[1]), sys.argv[2]
def light(name, cog):
    return json.dumps({"sn_account": {}, "flag": "RU", "nickname": name, "experience": 500,
                       "car_short_info": {"number": "A1", "cog": cog, "experience": 3, "stars": 2,
                                          "cclass": "D", "model": "hatch_gt"}})
heavy = json.dumps({"car_data": {"Model": "hatch_gt", "Stars": 2}, "created": None, "ucards": []})
rows = [("rival-a", 200, light("Ann", 120), heavy), (uid, 150, light("NewPlayer", 40), ""),
        ("rival-c", 100, light("Cy", 30), "")]
for n, (who, value, l, h) in enumerate(rows, 1):
    db.execute("INSERT INTO entries (board, uid, value, origin, light, heavy, seq) VALUES (?, ?, ?, 0, ?, ?, ?)",
               ("league_points_season_1", who, value, l, h, n))
db.commit()
PY

cat >"$work/input" <<'IN'
wait for Map
wait for NewSeasonDialog
Next
wait for SeasonRewards
OK
wait for LeagueCrateOpeningDialog
wait for Skip
Skip
wait 0.5
wait for Continue
wait 0.5
Continue
wait for Rewards
Close
wait for Me
Map
wait for Main menu
Main menu
wait for MainMenuScreen
Next car
wait 1
Map
wait for Main menu
quit
IN
"$game_program" --server "$url" --sign-in p1 --data "$work/data" --frames 20000 <"$work/input" >"$work/out" 2>"$work/err" || true
fail() { echo "$1"; tail -60 "$work/out"; exit 1; }
grep -q '\[dialog\] NewSeasonDialog' "$work/out" || fail "no new-season notice"
grep -q '\[dialog\] SeasonRewards' "$work/out" || fail "no reward dialog"
grep -q '\[dialog\] LeagueCrateOpeningDialog' "$work/out" || fail "the season's crate did not open"
grep -q "Season $((season - 1))" "$work/out" || fail "the reward dialog does not name season $((season - 1))"
grep -q '\[dialog\] LeadersBoard' "$work/out" || fail "the board did not open"
grep -q '\[screen\] MainMenuScreen' "$work/out" || fail "the main menu did not open"
grep -q '150 cups' "$work/out" || fail "the player card shows no cups"
grep -q '1/15 cars' "$work/out" || fail "the player card shows no car count"

"$save_tool" decipher-save "$work/data/profile.save" "$work/after.json"
python3 - "$work/after.json" "$season" "$gold" <<'PY'
import json, sys
p = json.load(open(sys.argv[1]))["UserProfileData"]
season, gold = int(sys.argv[2]), int(sys.argv[3])
assert p["newSeason"] == season, ("newSeason", p["newSeason"])
assert season - 1 not in p["SeasonRecords"]["LeaguePointsParticipated"], p["SeasonRecords"]
# The place's gold, and the giant crate opened: its loot is held, the crate itself is not.
assert p["Resources"]["gold"] >= gold + 300, ("gold", p["Resources"]["gold"], gold)
assert p["Resources"].get("crate_giant", 0) == 0, ("crate_giant", p["Resources"].get("crate_giant"))
assert any(k.startswith(("bp_", "uc_", "card_")) and v > 0 for k, v in p["Resources"].items()), p["Resources"]
PY

printf 'wait for Map\nwait 2\n' >"$work/again"
"$game_program" --server "$url" --sign-in p1 --data "$work/data" --frames 3000 <"$work/again" >"$work/again.out" 2>&1 || true
if grep -q 'NewSeasonDialog' "$work/again.out"; then echo "the notice showed again"; exit 1; fi
