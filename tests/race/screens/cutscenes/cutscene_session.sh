#!/bin/sh
# A player at the terminal plays a standing start (lights, rev gauge) and a drag start with the
# tyre minigame through the finish to the result dialog; input is played from a file under --frames.
set -eu
program=$1 save_tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset NIGHTLANE_SERVER || true

# A new profile, then a car in it and the quick race's kind fixed.
mkdir "$work/new"
printf 'wait for CarClaim\nwait 1\n' >"$work/idle"
"$program" --data "$work/new" --frames 3000 <"$work/idle" >/dev/null 2>&1
"$save_tool" decipher-save "$work/new/profile.save" "$work/profile.json"
rm -f "$work/new/profile.save.backup"
profile() {
    rm -rf "$work/data" && cp -r "$work/new" "$work/data"
    sed -e 's/},"Cars":\[\]/},"Cars":[{"Model":"hatch_gt","IsActive":true,"Stars":1}]/' \
        -e 's/"ActiveCarModel":null/"ActiveCarModel":"hatch_gt"/' \
        -e 's/"IsAcceptPrivacyPolicy":false/"IsAcceptPrivacyPolicy":true/' \
        -e 's/"TutorialProgress":1,/"TutorialProgress":100000,/' \
        -e "s/\"SettingsRaceOrigin\":null/\"SettingsRaceOrigin\":\"$1\"/" "$work/profile.json" >"$work/race.json"
    grep -q "\"SettingsRaceOrigin\":\"$1\"" "$work/race.json" || { echo "the profile took no race kind"; exit 1; }
    "$save_tool" encipher-save "$work/race.json" "$work/data/profile.save"
}
expect() {
    grep -q -- "$1" "$2" || { echo "never shown: $1"; tail -80 "$2"; exit 1; }
}

# The standing start: a tap skips the intro shots, a press of the pedal begins the countdown,
# the pedal held and let go keeps the revs up until green (the needle's speed follows the car's
# rating: the stock car of the new profile rates 43).
profile DragNRace
printf 'wait for Map\nRace\nwait for Race\nwait 2\ntap\nwait for Pedal\nwait 0.5\nPedal\nwait 0.3\nhold Pedal\nwait 2.3\nrelease\nwait 1\nhold Pedal\nwait 0.6\nrelease\nwait 60\n' >"$work/standing"
"$program" --data "$work/data" --frames 15000 <"$work/standing" >"$work/standing.out" 2>"$work/standing.err"
for shown in '\[dialog\] RaceStartLightsTachometerMinigame' 'Tap to begin' '\. \. \. \.' 'R \. \. \.' 'R R R R' \
             'Sector: green' 'Green 63% to 83%' '\[dialog\] Race\(Win\|Loose\)'; do
    expect "$shown" "$work/standing.out"
done
expect 'Minigame Player additional slip: ' "$work/standing.err"

# The drag start: the tyre game played with swipes, then the drag lights and the shifts.
profile DragRacers
{
    printf 'wait for Map\nRace\nwait for RaceTyreMinigame\nwait for Play\nPlay\nwait 0.2\n'
    for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14; do printf 'swipe left\nswipe right\nswipe up\nwait 0.3\n'; done
    printf 'wait for RaceStartLightsTachometerMinigame\nwait 1\ntap\nwait 0.3\nPedal\nwait 0.3\nhold Pedal\nwait 1.6\nrelease\n'
    for i in 1 2 3 4 5 6 7 8; do printf 'wait 1.5\nGear up\n'; done
    printf 'wait 60\n'
} >"$work/drag"
"$program" --data "$work/data" --frames 15000 <"$work/drag" >"$work/drag.out" 2>"$work/drag.err"
for shown in '\[dialog\] RaceTyreMinigame' 'Swipe \(LEFT\|RIGHT\|UP\)' '\[dialog\] RaceStartLightsTachometerMinigame' '\[dialog\] Race\(Win\|Loose\)'; do
    expect "$shown" "$work/drag.out"
done
echo ok
