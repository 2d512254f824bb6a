#!/bin/sh
# The rivals of a tour race as `nightlane --generate-race Tour` prints them: each car its own id,
# and on a profile that owns a car, range rivals that steer at 1 and carry no more nitro time
# than the player's car.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders work

# One line per member of the printed race (at the last of its parameters): its role, its car's
# id, its Control and its NitroMaxTime.
members() {
    awk '
        /^  "PlayerMember": \{/ { role = "player" }
        /^  "BotMembers": \[/ { role = "bot" }
        /^  "Track":/ { role = "" }
        role != "" && /"CarData": \{/ { want_id = 1 }
        role != "" && want_id && /"Id":/ { id = $2; gsub(/[",]/, "", id); want_id = 0 }
        role != "" && /"Control":/ { control = $2; sub(/,$/, "", control) }
        role != "" && /"NitroMaxTime":/ { nitro = $2; sub(/,$/, "", nitro) }
        role != "" && /"ClanCoeff":/ { print role, id, control, nitro; id = control = nitro = "" }
    ' "$1"
}

"$program" --data "$work/new" --seed 6 --generate-race Tour --row 1-3 >"$work/tour.json" 2>"$work/err" ||
    { echo "no tour race:"; cat "$work/err"; exit 1; }
members "$work/tour.json" >"$work/members"
[ "$(grep -c '^bot ' "$work/members")" -eq 3 ] || { echo "not three bots:"; cat "$work/members"; exit 1; }
[ "$(grep '^bot ' "$work/members" | cut -d' ' -f2 | sort -u | grep -c .)" -eq 3 ] ||
    { echo "two bots share one car id:"; cat "$work/members"; exit 1; }

mkdir -p "$work/owned"
owned_car_profile "$program" "$save_tool" "$work/owned" "$work"
for seed in 1 2 3; do
    "$program" --data "$work/owned" --seed "$seed" --generate-race Tour --row 3-3 >"$work/owned.json" 2>"$work/err" ||
        { echo "no tour race on the owned car:"; cat "$work/err"; exit 1; }
    members "$work/owned.json" >"$work/members"
    player_nitro=$(awk '$1 == "player" { print $4 }' "$work/members")
    [ -n "$player_nitro" ] || { echo "the player has no nitro time:"; cat "$work/members"; exit 1; }
    awk -v cap="$player_nitro" '
        $1 == "bot" { bots++; if ($3 + 0 != 1 || $4 + 0 > cap + 0) { print "bot " $2 ": Control " $3 ", NitroMaxTime " $4 " (player " cap ")"; bad = 1 } }
        END { if (bots == 0) { print "no bots"; bad = 1 } exit bad }
    ' "$work/members" || exit 1
done
exit 0
