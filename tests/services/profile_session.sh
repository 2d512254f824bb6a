#!/bin/sh
# The profile dialog from the hub, one game run: a typed nickname, a chosen flag and a gift code
# reach the save.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data work

owned_car_profile "$program" "$save_tool" "$data" "$work"
"$save_tool" decipher-save "$data/profile.save" "$work/before.json"

printf '%s\n' 'wait for Map' 'Profile' 'wait for Choose flag' 'type Nickname Racer_01' 'Choose flag' \
    'wait for DE' 'DE' 'wait for Gift code' 'type Gift code 2024' 'wait for Rewards' 'Close' \
    'wait for Choose flag' 'Close' 'wait for Profile' 'wait 1' 'quit' >"$work/input"
"$program" --data "$data" --seed 1 --frames 20000 <"$work/input" >"$work/out" 2>"$work/err"
grep -q '\[dialog\] UserProfile' "$work/out" || { echo "no profile dialog"; tail -40 "$work/out"; exit 1; }
grep -q '\[dialog\] Avatars' "$work/out" || { echo "no flag choice"; tail -40 "$work/out"; exit 1; }
grep -q '\[dialog\] Rewards' "$work/out" || { echo "the code brought no rewards"; tail -40 "$work/out"; exit 1; }
# The card at the dialog's top follows the new name and flag.
grep -A2 '^ *Flag: DE$' "$work/out" | grep -q '^ *Racer_01$' || { echo "the card did not follow the name and flag"; tail -40 "$work/out"; exit 1; }

"$save_tool" decipher-save "$data/profile.save" "$work/after.json"
grep -q '"Nickname":"Racer_01"' "$work/after.json" || { echo "the nickname is not saved"; exit 1; }
grep -q '"Flag":"DE"' "$work/after.json" || { echo "the flag is not saved"; exit 1; }
amount() { grep -o "\"$1\":[0-9]*" "$2" | head -1 | cut -d: -f2; }
resources() { grep -o '"Resources":{[^}]*}' "$1"; }
resources "$work/before.json" >"$work/res_before"
resources "$work/after.json" >"$work/res_after"
[ $(( $(amount gold "$work/res_after") - $(amount gold "$work/res_before") )) -eq 50 ] ||
    { echo "not 50 more gold"; cat "$work/res_before" "$work/res_after"; exit 1; }
[ $(( $(amount silver "$work/res_after") - $(amount silver "$work/res_before") )) -eq 5000 ] ||
    { echo "not 5000 more silver"; cat "$work/res_before" "$work/res_after"; exit 1; }
grep -q '"Codes":\[\([^]]*,\)\{0,1\}1[],]' "$work/after.json" || { echo "the code is not kept"; grep -o '"Codes":[^]]*]' "$work/after.json"; exit 1; }
