#!/bin/sh
# A player with 20 gold and one crate key opens the four-keys crates from the hub, which say how
# many keys the player holds, and buys a key with Buy keys: the bank's seller takes 15 gold for
# one key and shows it in "Rewards"; a second buy, with 5 gold left, does nothing. Back in the
# four-keys crates the count reads 2, and the save holds 5 gold and 2 keys.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
sed -i -e 's/"gold":[0-9]*/"gold":20/' -e 's/"key_for_crate":[0-9]*/"key_for_crate":1/' "$logs/profile.json"
grep -q '"key_for_crate":1' "$logs/profile.json" || { echo "the profile took no key"; exit 1; }
rm -f "$data/profile.save.backup"
"$save_tool" encipher-save "$logs/profile.json" "$data/profile.save"

fail() { echo "$1"; tail -80 "$2"; exit 1; }
amount() { grep -o "\"$2\":-\?[0-9]*" "$1" | head -1 | sed 's/.*://'; }

cat >"$logs/input" <<'INPUT'
wait for Four keys
Four keys
wait for Crate4Keys
Buy keys
wait for BuyCrateKeys
15 Gold
wait for Rewards
Close
wait for BuyCrateKeys
15 Gold
wait 2
Close
wait for Crate4Keys
wait 2
quit
INPUT
"$program" --data "$data" --frames 6000 <"$logs/input" >"$logs/out" 2>"$logs/err"

grep -q '\[dialog\] BuyCrateKeys' "$logs/out" || fail "Buy keys opened no key seller" "$logs/out"
! grep -q 'Stands in for' "$logs/out" || fail "a stand-in was reached" "$logs/out"
# Each view is printed whole after the press that changed it: the first four-keys view and the last.
views() { awk -v name="$1" '/^ *\[(dialog|screen)\] / { shown = index($0, "[dialog] " name) > 0 } shown' "$logs/out"; }
views Crate4Keys | tr -s ' \n' ' ' | grep -q 'You hold Crate key 1 ' || fail "the four-keys crates did not say 1 key" "$logs/out"
views Crate4Keys | tr -s ' \n' ' ' | grep -q 'You hold Crate key 2 ' || fail "the four-keys crates did not say 2 keys" "$logs/out"
grep -A6 '\[dialog\] Rewards' "$logs/out" | tr -s ' \n' ' ' | grep -q 'Crate key 1' || fail "the key bought was not shown" "$logs/out"

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
[ "$(amount "$logs/after.json" gold)" = 5 ] || fail "15 gold were not paid once: $(amount "$logs/after.json" gold)" "$logs/out"
[ "$(amount "$logs/after.json" key_for_crate)" = 2 ] || fail "one key was not added: $(amount "$logs/after.json" key_for_crate)" "$logs/out"
echo ok
