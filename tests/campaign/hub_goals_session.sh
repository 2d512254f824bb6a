#!/bin/sh
# A player with one car opens the lucky-chips dialog from the hub, buys the missing chip for gold,
# opens the first box, then starts the first contract with the owned car. The save holds 10 gold
# fewer, box 0 opened, 10 more of the day's blueprint, the same silver and the running contract.
set -eu
program=$1 save_tool=$2
. "$(dirname "$0")/../common/owned_car_profile.sh"
session_folders data logs

owned_car_profile "$program" "$save_tool" "$data" "$logs"
"$save_tool" decipher-save "$data/profile.save" "$logs/before.json"

printf '%s\n' 'wait for Map' 'wait 1' \
    'Info' 'wait for Box 1' 'wait 1' 'Box 1' 'wait for Exchange' 'Exchange' 'wait for Rewards' 'wait 1' 'Close' \
    'wait 1' 'Box 1' 'wait for Rewards' 'wait 1' 'Close' 'wait 1' 'Close' 'wait 1' \
    'Contracts' 'wait for Contracts' 'wait 1' 'Start' 'wait for ContractCarSelection' 'wait 1' 'hatch_gt' 'wait 1' \
    'Run' 'wait 1' 'Back' 'wait for Map' 'wait 1' 'quit' >"$logs/input"
"$program" --data "$data" --frames 20000 <"$logs/input" >"$logs/out" 2>"$logs/err"
out=$logs/out
fail() { echo "$1"; tail -80 "$out"; exit 1; }

grep -q '^ *\[dialog\] EventLuckyChipsInfo' "$out" || fail "Info opened no lucky-chips dialog"
grep -q 'Box 12: 0/1' "$out" || fail "a box short of chips does not show chips and price"
grep -q '^ *\[dialog\] LuckyChipsAlert' "$out" || fail "a box short of chips opened no chips alert"
grep -q '1 chip' "$out" || fail "the chips alert names no amount"
grep -q 'for 10 gold' "$out" || fail "the chips alert names no gold price"
grep -q 'Box 1: opened' "$out" || fail "the opened box is not marked"
grep -q '^\[screen\] Contracts' "$out" || fail "the hub opened no contracts screen"
grep -q '^ *\[dialog\] ContractCarSelection' "$out" || fail "Start opened no car selection"

"$save_tool" decipher-save "$data/profile.save" "$logs/after.json"
python3 - "$logs/before.json" "$logs/after.json" <<'PY'
import json, sys
before = json.load(open(sys.argv[1]))["UserProfileData"]
saved = json.load(open(sys.argv[2]))
after = saved["UserProfileData"]
res0, res1 = before["Resources"], after["Resources"]
assert res1.get("gold", 0) == res0.get("gold", 0) - 10, (res0, res1)
assert after["EventLuckyChipsProgress"] == [0], after["EventLuckyChipsProgress"]
assert res1.get("silver", 0) == res0.get("silver", 0), (res0, res1)
gained = {k: v - res0.get(k, 0) for k, v in res1.items() if k.startswith("bp_") and v != res0.get(k, 0)}
assert list(gained.values()) == [10], gained
contracts = after["Contracts"]
assert len(contracts) == 1, contracts
car = [c for c in saved["Cars"] if c.get("Model") == "hatch_gt"][0]
assert contracts[0]["contractId"] == 1 and contracts[0]["carIds"] == [car["Id"]] and contracts[0]["sum"] == 0, contracts
PY
