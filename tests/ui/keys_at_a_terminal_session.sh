#!/bin/sh
# A player at a 120x40 terminal, keys alone and names of buttons at menus: the hub fits whole,
# Escape opens the exit dialog on the bare hub and closes dialogs over it without opening it
# again, leaves the garage, and each way out of the upgrade screen (More cards, Market, Return,
# Garage with list, Map) shows its view with no loading overlay left; the log stays off the
# screen, in the data folder's log file, a new player's too.
set -eu
program=$1 save_tool=$2
here=$(dirname "$0")
. "$here/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
fail() { echo "$1"; tail -c 6000 "$logs/screen" | tr '\033' '~'; exit 1; }

cat >"$logs/script" <<'SCRIPT'
frame ^\[screen\] Map
gone ^-- lines
# Escape on the bare hub is the game's back key: its exit dialog, which Escape closes again.
keys \x1b
frame \[dialog\] ExitDialog
keys \x1b
gone ExitDialog
frame ^\[screen\] Map
# Twice more, and no exit dialog comes back with the close.
keys \x1b
frame \[dialog\] ExitDialog
keys \x1b
gone ExitDialog
# The race selection over the hub closes with Escape, and no exit dialog follows it.
keys Select race\r
frame \[dialog\] SelectRace
keys \x1b
gone \[dialog\] SelectRace
gone ExitDialog
keys Garage\r
frame ^\[screen\] Garage
keys \x1b
frame ^\[screen\] Map
gone ExitDialog
keys Garage\r
frame ^\[screen\] Garage
keys Upgrade\r
frame ^\[screen\] CarUpgradeCards
keys Market\r
frame \[dialog\] Market
gone SplashScreenDefault
# Closed away from the hub, the market goes home.
keys \x1b
gone \[dialog\] Market
frame ^\[screen\] Map
gone SplashScreenDefault
keys Garage\r
frame ^\[screen\] Garage
keys Upgrade\r
frame ^\[screen\] CarUpgradeCards
# A card slot's inventory ends in More cards, which opens the market too.
keys Engine\r
frame More cards
keys More cards\r
frame \[dialog\] Market
gone SplashScreenDefault
keys \x1b
gone \[dialog\] Market
frame ^\[screen\] Map
gone SplashScreenDefault
keys Garage\r
frame ^\[screen\] Garage
keys Upgrade\r
frame ^\[screen\] CarUpgradeCards
keys Garage with list\r
frame ^\[screen\] GarageWithCarlist
gone SplashScreenDefault
keys Upgrade\r
frame ^\[screen\] CarUpgradeCards
keys Return\r
frame ^\[screen\] Garage
gone SplashScreenDefault
keys Upgrade\r
frame ^\[screen\] CarUpgradeCards
keys Map\r
frame ^\[screen\] Map
gone SplashScreenDefault
keys quit\r
SCRIPT
python3 "$here/play_at_a_terminal.py" "$program" "$data" 120 40 "$logs/script" "$logs/screen" || fail "the session did not play"

# Every view fits 120x40: no line wider, none between two redraws beyond 40.
python3 - "$logs/screen" <<'CHECK' || fail "a view did not fit"
import re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace", newline="").read()
views = text.split("\x1b[H\x1b[J")[1:]
bad = []
for view in views:
    # A carriage return goes back over its row (the line being typed).
    rows = re.sub(r"\x1b\[[0-9;]*[A-Za-z]", "", view).split("\n")
    lines = [row.rstrip("\r").rsplit("\r", 1)[-1] for row in rows]
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) > 40:
        bad.append("%d lines" % len(lines))
    bad += ["%d wide: %s" % (len(l), l) for l in lines if len(l) > 120]
if bad:
    sys.exit("\n".join(bad[:5]))
CHECK
grep -q '^log: \|^warning: \|^error: \|\[Audio\]' "$logs/screen" && fail "a log line was drawn on the screen"
[ -s "$data/nightlane.log" ] || fail "the log file is empty"
grep -q '^log: \[Random\] seed' "$data/nightlane.log" || fail "the log file holds no log line"

# A new player's first start clears the data folder for the new profile: the log being written
# there stays, and holds the run's lines, none of them drawn between the views.
rm -rf "$data" && mkdir "$data"
printf 'frame ^\\[screen\\] CarClaim\nkeys quit\\r\n' >"$logs/script"
python3 "$here/play_at_a_terminal.py" "$program" "$data" 120 40 "$logs/script" "$logs/screen" || fail "the claim was never shown"
grep -q '^log: \|^warning: \|^error: \|\[Audio\]' "$logs/screen" && fail "a log line was drawn on the claim's way"
grep -q '^log: \[Random\] seed' "$data/nightlane.log" || fail "the new player's log file lost its lines"
grep -q 'profile' "$data/nightlane.log" || fail "the new player's log file holds nothing of the load"
exit 0
