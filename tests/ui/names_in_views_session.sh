#!/bin/sh
# A player who owns a car opens the hub's buttons and the views behind them: no label of any view
# is an id, a resource path, a C++ type or a raw fraction where a name, a picture or a bar belongs,
# a locked race kind says so in its label, and no loading overlay is left over the view a walk
# ends on.
set -eu
program=$1 save_tool=$2
here=$(dirname "$0")
. "$here/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
cp -r "$data" "$logs/new"

# Each walk starts on the hub of the same profile and presses its names in turn, each once it is
# shown (a name after ">" is an input line, typed as it stands); what it opens is seen until the
# frames run out. The game takes $walk_options too.
walk_options=
walk() {
    rm -rf "$data" && cp -r "$logs/new" "$data"
    {
        printf 'wait for Map\n'
        for name in "$@"; do
            case $name in
                ">"*) printf '%s\n' "${name#>}" ;;
                *) printf 'wait for %s\n%s\n' "$name" "$name" ;;
            esac
        done
        printf 'wait 3\n'
    } >"$logs/input"
    # shellcheck disable=SC2086
    "$program" --data "$data" $walk_options --frames $((600 + 300 * $#)) <"$logs/input" >"$logs/walk" 2>/dev/null
    cat "$logs/walk" >>"$logs/views"
    # The view drawn last: after the last line of dashes that parts two views.
    awk '/^-+$/ { view = "" } { view = view $0 "\n" } END { printf "%s", view }' "$logs/walk" >"$logs/last"
    if grep -q '^ *\[overlay\] SplashScreenDefault' "$logs/last"; then
        echo "the loading overlay stayed over the end of: $*"; cat "$logs/last"; exit 1
    fi
}
: >"$logs/views"
for name in "Crown crate" Upgrade Stars "Race type" "Race settings" Autorace "Racing tour" "Select race" \
            "Race with info" "Quick race" Challenges Tournaments Championship "Points track" Career PvP Arena \
            "Racing map" "Car list" Cards "Mono series" Market Garage "Garage list" "Donuts car" "Test drive" \
            "Leader board" "Main menu" Gold Fuel Experience "Car experience" Missions Profile; do
    walk "$name"
done
walk PvP Rival1
walk Arena "Car list"
walk "Select race" Leagues
walk "Select race" Challenge
walk "Race with info" "Crowd racers"
walk Garage Upgrade
walk Garage Styling
walk "Car list" Ranks
walk "Mono series" Close "Racing tour" Close "Points track"
# An autorace's ticket bought and raced: its prize rows.
walk Autorace "Buy one" Close Autorace
# The bank's rows and a row's contents; the styling editors' choices, sliders and presets.
walk Market ">wait for Close" ">scroll Market down 2" ">wait 1"
walk Market Contents
walk Garage Style Wheels "Rim design"
walk Garage Style Wheels Stance
walk Garage Style "Body paint"
walk Garage Style "Body paint" Presets
walk Garage Style Vinyls Add
walk Garage Style Vinyls Add shapes
walk Garage Style Vinyls "0 vinyl_flame"
# The testers' benchmark and debug race: its car and its rivals.
walk_options=--debug-menu
walk Profile Debug ">type Password nightlane-debug" Benchmark
walk Profile Debug ">type Password nightlane-debug" Close "Debug track" Start ">wait for Pause" ">wait 2"
walk_options=

# The race selection's kinds: one the player's cups have not unlocked says so in its label, one
# they have does not.
grep -q '\[[0-9]*\] Ghost run (locked)' "$logs/views" || { echo "the locked race kind does not say it is locked"; exit 1; }
grep -q '\[[0-9]*\] Crowd racers$' "$logs/views" || { echo "the open race kind is not shown plainly"; exit 1; }
# The market's header names its sections, the one in view first marked.
grep -q 'Market: rows 1-1 of 4: \[Cards\] · Crates · Gold · Silver$' "$logs/views" ||
    { echo "the market's header does not name its sections"; grep 'Market: rows' "$logs/views" | head -3; exit 1; }

python3 - "$logs/views" <<'CHECK' || { tail -60 "$logs/views"; exit 1; }
import re, sys
patterns = [
    ("a resource path", re.compile(r"\b[A-Z][A-Za-z0-9]*/[A-Za-z_][A-Za-z0-9_/]*")),
    ("a snake_case id", re.compile(r"\b[a-z][a-z0-9]*_[a-z0-9_]*[a-z0-9]\b")),
    # A rival's nickname may be framed in lower case ("zzzName" + "zzz"): a name, not an id.
    ("a camelCase id", re.compile(r"\b(?!(xXx|xxx|zzz)\w*(xXx|xxx|zzz)\b)[a-z]+[A-Z][A-Za-z0-9]*\b")),
    ("a C++ type", re.compile(r"::|\w<\w")),
    ("a raw fraction", re.compile(r"\b\d+\.\d{4,}\b")),
    # A row's index and an id with its number glued on ("[12] 1 Grey500"); a rival's nickname may
    # end in digits.
    ("an indexed id", re.compile(r"^\s*\[\d+\] \d+ [A-Za-z]+\d+\b")),
    # A styling choice named in lower case ("[2] sport", "[1] classic") shows its id (a rival's
    # nickname elsewhere may be lower case).
    ("a lower-case button", re.compile(r"^\s*\[\d+\] [a-z]+( \(chosen\))?$"), "[screen] Style"),
    # A row's id made readable ("Bankitem gold 1") is no name either.
    ("an id made readable", re.compile(r"\bBankitem\b")),
]
# The front end's own lines (headers naming views, hints on what to type) are not labels.
own = re.compile(r"^\s*(\[(screen|dialog|overlay)\] |Unknown |Input lines|Type a number|Keys: |-{20})|\(stand-in\)$")
faults = {}
screen = ""
for line in open(sys.argv[1], encoding="utf-8", errors="replace"):
    line = line.rstrip("\n")
    if line.startswith("[screen] "):
        screen = line
    if not line.strip() or own.search(line):
        continue
    for what, pattern, *where in patterns:
        if (not where or screen.startswith(where[0])) and pattern.search(line):
            faults.setdefault(line.strip(), what)
if faults:
    sys.exit("\n".join("%s: %s" % (what, line) for line, what in list(faults.items())[:40]))
print("views read: %d lines" % sum(1 for _ in open(sys.argv[1], encoding="utf-8", errors="replace")))
CHECK
