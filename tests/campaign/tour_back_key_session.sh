#!/bin/sh
# A player at a 120x40 terminal walks the tour by names and Escape alone: Escape in the tour garage
# goes back to the mission's details, the first Escape in the race just started pauses it, Leave,
# the result dialogs' Next to the missions, then Escape on the missions and on the chapters reaches
# the hub (the race had closed it). A name that is no control's is told with the nearest names.
# Then Escape on the donuts screen pauses the game running there.
set -eu
program=$1 save_tool=$2
here=$(dirname "$0")
. "$here/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
cp -r "$data" "$logs/new"
fail() { echo "$1"; tail -c 6000 "$logs/screen" | tr '\033' '~'; exit 1; }
play() {
    rm -rf "$data" && cp -r "$logs/new" "$data"
    python3 "$here/../ui/play_at_a_terminal.py" "$program" "$data" 120 40 "$logs/script" "$logs/screen" || fail "$1"
}

cat >"$logs/script" <<'SCRIPT'
frame ^\[screen\] Map
keys Career\r
frame ^\s*\[\d+\] Harbour nights
keys Harbour nights\r
frame ^\s*\[\d+\] Mission 1-1
keys Mission 1-1\r
frame ^\[screen\] TourDetails
keys Rac\r
frame ^Unknown "Rac" \(nearest: Race; 1 to 3\)
keys Race\r
frame ^\[screen\] GarageTour
keys \x1b
frame ^\[screen\] TourDetails
keys Race\r
frame ^\[screen\] GarageTour
keys Start\r
frame \[dialog\] RaceStartLightsTachometerMinigame
# The lights begin on a press after the first one is let go (the revs back at 0%).
keys \x20
until Revs\s+\[#
frame Revs\s+\[-+\]\s0%
keys \x20
frame ^Keys: \S+ steer
keys \x1b
frame \[dialog\] Pause
keys Leave\r
frame \[dialog\] RaceLoose
keys Continue\r
frame \[dialog\] RaceRewardsLeague
keys Next\r
frame ^\[screen\] TourMissionsScreen
keys \x1b
frame ^\[screen\] TourChaptersScreen
keys \x1b
frame ^\[screen\] Map
keys quit\r
SCRIPT
play "the tour was not walked back to the hub by Escape"

cat >"$logs/script" <<'SCRIPT'
frame ^\[screen\] Map
keys Select race\r
frame \[dialog\] SelectRace
keys Donuts\r
frame ^\[screen\] Donuts
keys Start\r
until Needle\s\d+°
keys \x1b
frame \[dialog\] Pause
keys \x1b
gone \[dialog\] Pause
keys quit\r
SCRIPT
play "Escape did not pause the donuts game"
exit 0
