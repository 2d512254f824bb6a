#!/usr/bin/env python3
"""pvp_wins: how often the automatic driver in the player's car beats the built-in PvP rivals.

For each PvP race kind and each seed, a new profile is asked for the rival of slot 1 until one of
that kind comes up (the draw is the game's own), the race is put on the kind's tracks in turn (a
new profile would always get the first of the rotation), run by the automatic driver with that
seed, and the wins are counted: one line per kind, "KIND wins W of N".

usage: pvp_wins.py NIGHTLANE [--config CONFIG.json] [--seeds N] [--first S] [--car MODEL] [--verbose]
(CONFIG.json: the built-in configuration, by default the build's generated/Configs/config.json)
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

# Each kind a rival is drawn with and the column of the Tracks table that offers a track to it (no
# ghost run is drawn: its ghost meets no brake zone, so it is never beaten).
KINDS = {"DragRacers": "drag", "DragNRace": "dragnrace"}


def tracks_of(config_path):
    with open(config_path) as f:
        config = json.load(f)
    rows = config["Tracks"]
    if isinstance(rows, str):
        rows = json.loads(rows)
    return {kind: [row for row in rows if row.get(column, 0) > 0] for kind, column in KINDS.items()}


def on_track(text, row):
    record = json.loads(text)
    record["Track"].update({"Id": row["id"], "Scene": row["scene"], "Road": row["road"]})
    return json.dumps(record)


def kind_of(record):
    bot = record["BotMembers"][0]
    if bot.get("IsGhost") == "WHITE_GHOST":
        return "GhostRaces"
    return "DragRacers" if record.get("Type") == "Drag" else "DragNRace"


def generate(program, work, kind, seed, car):
    # The kind of a new rival is drawn from the seed: later seeds of the same series are tried
    # until the draw gives the kind asked for.
    for attempt in range(64):
        data = os.path.join(work, f"gen-{kind}-{seed}-{attempt}")
        args = [program, "--data", data, "--generate-race", "PVP", "--row", "1", "--seed", str(seed * 1000 + attempt)]
        if car:
            args += ["--car", car]
        out = subprocess.run(args, capture_output=True, text=True)
        if out.returncode != 0:
            sys.exit(f"pvp_wins: no PvP race generated: {out.stderr.strip()}")
        record = json.loads(out.stdout)
        if kind_of(record) == kind:
            return out.stdout
    sys.exit(f"pvp_wins: no rival of kind {kind} in 64 draws")


def run(program, work, text, seed):
    path = os.path.join(work, f"race-{seed}.json")
    with open(path, "w") as f:
        f.write(text)
    out = subprocess.run([program, "--data", os.path.join(work, "run"), "--race", path, "--seed", str(seed)],
                         capture_output=True, text=True)
    if out.returncode not in (0, 3):
        sys.exit(f"pvp_wins: the race did not run: {out.stderr.strip()}")
    return json.loads(out.stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--config")
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--first", type=int, default=1)
    parser.add_argument("--car")
    parser.add_argument("--verbose", action="store_true")
    options = parser.parse_args()
    config = options.config or os.path.join(os.path.dirname(os.path.abspath(options.program)), "generated", "Configs",
                                            "config.json")
    tracks = tracks_of(config)
    total = 0
    with tempfile.TemporaryDirectory() as work:
        for kind in KINDS:
            if not tracks[kind]:
                sys.exit(f"pvp_wins: no track offers {kind}")
            wins = 0
            for n, seed in enumerate(range(options.first, options.first + options.seeds)):
                row = tracks[kind][n % len(tracks[kind])]
                text = on_track(generate(options.program, work, kind, seed, options.car), row)
                result = run(options.program, work, text, seed)
                wins += bool(result["won"])
                if options.verbose:
                    times = {("player" if c["player"] else "rival"): round(c["finishTime"], 3) for c in result["cars"]}
                    print(f"  {kind} seed {seed} {row['id']}: {'win' if result['won'] else 'loss'} {times}")
            total += wins
            print(f"{kind} wins {wins} of {options.seeds}")
    print(f"all wins {total} of {options.seeds * len(KINDS)}")


if __name__ == "__main__":
    main()
