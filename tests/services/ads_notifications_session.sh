#!/bin/sh
# A player opens the free-gold video from the hub, asks for a video and meets the ads error as on a
# device without ads, closes both, then sends the game to the background and back: the log shows
# the request, one notification per channel with a moment and the cancel; nothing was counted.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"

fail() { echo "$1"; tail -80 "$2"; exit 1; }

{
    printf 'wait for Map\nwait for Free gold\nFree gold\nwait for RewardedVideo\nwait for Watch\nWatch\n'
    printf 'wait for AdsErrorAlert\nOK\nwait 0.5\nClose\nwait for Map\nwait 0.5\npause\nresume\nwait 0.5\nquit\n'
} >"$logs/input"
"$program" --data "$data" --frames 6000 <"$logs/input" >"$logs/out" 2>"$logs/err"
cat "$logs/out" "$logs/err" >"$logs/all"

grep -q '\[dialog\] RewardedVideo' "$logs/out" || fail "the video dialog did not open" "$logs/out"
grep -q 'Videos today: 0/10' "$logs/out" || fail "the day's videos were not shown" "$logs/out"
grep -q '\[dialog\] AdsErrorAlert' "$logs/out" || fail "the ads error was not shown" "$logs/out"
calls=$(sed 's/<\/\?b>//g' "$logs/all" | grep -c 'Call -> AdsType: RewardedVideo AdsPlacementType: Undefined' || true)
[ "$calls" -eq 1 ] || fail "the video was asked for $calls times, not once" "$logs/all"
for channel in SeasonReward LuckyCarNew MarketFreeItem AdsQuest; do
    grep -q "(TarvoNotificationManager) id: [0-9]*, channel: $channel, delay(minutes): " "$logs/all" ||
        fail "no notification on $channel" "$logs/all"
done
grep -q '\[NOTIFICATIONS\] Send all notifications complete!' "$logs/all" || fail "the pause sent nothing" "$logs/all"
sent=$(grep -n 'Send all notifications complete' "$logs/all" | head -1 | cut -d: -f1)
cleared=$(grep -n 'Clear all notifications' "$logs/all" | tail -1 | cut -d: -f1)
[ -n "$cleared" ] && [ "$cleared" -gt "$sent" ] || fail "the return cancelled nothing" "$logs/all"

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
grep -q '"RewardedAdsTimesDay":0' "$logs/after.json" || fail "a video was counted" "$logs/after.json"
