#!/bin/sh
# A player with one win and five unpaid sponsor hours opens Missions from the hub, sends the car on
# the city job, takes the first achievement level and the sponsor silver. An hour later a second
# session collects the job's silver.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
"$save_tool" decipher-save "$data/profile.save" "$logs/profile.json"
python3 - "$logs/profile.json" <<'PY'
import json, sys, datetime
path = sys.argv[1]
doc = json.load(open(path))
p = doc["UserProfileData"]
wins = [a for a in p["Achievements"] if a["Id"] == "win_total"]
if not wins:
    sys.exit("the profile has no win_total record")
wins[0]["Progress"] = 1
# Five hours and a few minutes back, so the session's own minutes do not cross an hour.
back = datetime.datetime.now(datetime.timezone.utc) - datetime.timedelta(hours=5, minutes=10)
p["PassiveCarRewardTimer"] = back.strftime("%Y-%m-%dT%H:%M:%SZ")
p["PassiveCarRewardTimerInitialized"] = True
json.dump(doc, open(path, "w"), separators=(",", ":"))
PY
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$data/profile.save"

# The city job is the first time-slot task, after the three time tasks: its Select cars is the fourth.
cat >"$logs/input" <<'INPUT'
wait for Map
Missions
wait for QuestMissions
4
wait for TimeSlotsTasksCarsSelection
hatch_gt
wait for Start
Start
wait for Achievements
Achievements
wait for Obtain
Obtain
wait 1
Close
wait for Sponsors
Sponsors
wait for CarSponsoredReward
Close
wait 1
Close
wait 1
quit
INPUT
"$program" --data "$data" --frames 6000 <"$logs/input" >"$logs/out" 2>"$logs/err"

expect() {
    grep -q "$1" "$logs/$2" || { echo "never shown: $1"; tail -80 "$logs/$2"; exit 1; }
}
expect '\[dialog\] QuestMissions' out
expect '\[dialog\] TimeSlotsTasksCarsSelection' out
expect '\[dialog\] Achievements' out
expect 'First wins' out
expect '\[dialog\] CarSponsoredReward' out
expect 'Paid for 5' out

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/profile.json" "$logs/after.json" <<'PY'
import json, sys
before = json.load(open(sys.argv[1]))
after = json.load(open(sys.argv[2]))
b, a = before["UserProfileData"], after["UserProfileData"]
faults = []
car = after["Cars"][0]["Id"]
job = [t for t in a["TimeSlotsTasks"] if t["Id"] == "slots_1"]
if not job or job[0]["Cars"] != [car] or job[0]["IsConsumed"]:
    faults.append("the city job is not running with the car: %r" % job)
ach = {x["Id"]: x for x in a["Achievements"]}
if ach.get("time_tasks", {}).get("Progress") != 1:
    faults.append("time_tasks counts %r" % ach.get("time_tasks"))
if ach.get("win_total", {}).get("PrizesReceived") != 1:
    faults.append("win_total is not paid once: %r" % ach.get("win_total"))
if ach.get("time_tasks", {}).get("PrizesReceived") != 0:
    faults.append("time_tasks was paid too: %r" % ach.get("time_tasks"))
silver = a["Resources"]["silver"] - b["Resources"]["silver"]
gold = a["Resources"]["gold"] - b["Resources"]["gold"]
# The first level of win_total (1000 silver, 5 gold) and five sponsor hours of tier 1 (5 x 120).
if silver != 1000 + 600 or gold != 5:
    faults.append("silver +%d and gold +%d, not +1600 and +5" % (silver, gold))
if faults:
    sys.exit("; ".join(faults))
PY

# An hour later the job is done.
python3 - "$logs/after.json" <<'PY'
import json, sys, datetime
path = sys.argv[1]
doc = json.load(open(path))
for t in doc["UserProfileData"]["TimeSlotsTasks"]:
    if t["Id"] == "slots_1":
        started = datetime.datetime.strptime(t["Updated"], "%Y-%m-%dT%H:%M:%SZ")
        t["Updated"] = (started - datetime.timedelta(hours=1)).strftime("%Y-%m-%dT%H:%M:%SZ")
json.dump(doc, open(path, "w"), separators=(",", ":"))
PY
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/after.json" "$data/profile.save"
cat >"$logs/input2" <<'INPUT'
wait for Map
Missions
wait for Collect
Collect
wait for Rewards
Close
wait 1
Close
wait 1
quit
INPUT
"$program" --data "$data" --frames 6000 <"$logs/input2" >"$logs/out2" 2>"$logs/err2"
expect '\[dialog\] Rewards' out2
# The rewards dialog lists the prize's name and its amount on the next line.
awk '/\[dialog\] Rewards/ { r = 1 } r && prev ~ /^ *Silver$/ && /^ *1500$/ { found = 1 } { prev = $0 } END { exit !found }' \
    "$logs/out2" || { echo "never shown: Silver 1500 in Rewards"; exit 1; }
"$save_tool" decipher-save "$data/profile.save" "$logs/collected.json"
python3 - "$logs/after.json" "$logs/collected.json" <<'PY'
import json, sys
b = json.load(open(sys.argv[1]))["UserProfileData"]
a = json.load(open(sys.argv[2]))["UserProfileData"]
gain = a["Resources"]["silver"] - b["Resources"]["silver"]
job = [t for t in a["TimeSlotsTasks"] if t["Id"] == "slots_1"][0]
if gain != 1500:
    sys.exit("the job paid %d silver, not 1500" % gain)
if any(job["Cars"]):
    sys.exit("the car is still on the job: %r" % job["Cars"])
PY
