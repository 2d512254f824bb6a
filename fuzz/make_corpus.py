#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/.

Each corpus holds valid inputs and damaged ones (cut short, wrong types, bytes flipped), a few
dozen small files, the same on every run. save_decrypt/new_player.json (a new player's save from a
first run) is kept as it is and is the base of the other save inputs. A file named found_* holds an
input that once found a fault: it is never written or removed here.
Run from anywhere: python3 fuzz/make_corpus.py
"""
import gzip
import json
import random
import struct
import zlib
from pathlib import Path

FUZZ = Path(__file__).resolve().parent
ROOT = FUZZ.parent
CORPUS = FUZZ / "corpus"
rng = random.Random(20261230)


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    (folder / name).write_bytes(data)


def clear(target, keep=()):
    folder = CORPUS / target
    if folder.is_dir():
        for path in folder.iterdir():
            if path.name not in keep and not path.name.startswith("found_"):
                path.unlink()


def flipped(data, count):
    data = bytearray(data)
    for _ in range(count):
        data[rng.randrange(len(data))] ^= 1 << rng.randrange(8)
    return bytes(data)


def dumps(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False)


def client_version():
    clear("client_version")
    cases = {
        "plain": "1.2.3", "zero": "0.0.0", "largest": "99999.99999.99999", "too_large": "100000.0.0",
        "two_parts": "1.2", "one_part": "7", "empty": "", "four_parts": "1.2.3.4", "negative": "-1.2.3",
        "plus_sign": "+1.2.3", "letters": "a.b.c", "suffix": "1.2.3-beta", "spaces": " 1.2.3 ",
        "empty_parts": "..", "trailing_dot": "1.2.", "leading_dot": ".1.2", "overflow": "99999999999999999999.1.1",
        "hex": "0x10.0.0", "leading_zeros": "007.008.009", "nul": "1.\x002.3", "unicode_digits": "\u0661.\u0662.\u0663",
        "build_number": "0.1.0", "long": "1." * 200 + "1", "dots_only": ".....",
    }
    for name, text in cases.items():
        write("client_version", name, text)


def push_rewards():
    clear("push_rewards")
    cases = {
        "both": "5\n250", "gold_only": "12", "zero": "0\n0", "largest": "2147483647\n2147483647",
        "too_large": "2147483648\n99999999999", "negative": "-3\n-1", "decimal": "1.5\n2,5", "letters": "abc\n5x",
        "empty": "", "empty_cents": "7\n", "spaces": " 5\n6 ", "plus_sign": "+5\n+0", "nul": "5\x00\n1",
        "sql": "5; DROP TABLE\n1", "unicode_digits": "\u0661\n\u0662", "leading_zeros": "007\n0008",
    }
    for name, text in cases.items():
        write("push_rewards", name, text)


def config_load():
    clear("config_load")
    tables_dir = ROOT / "assets" / "Configs" / "Tables"
    order = (tables_dir / "ORDER").read_text().split()
    tables = {name: json.loads((tables_dir / f"{name}.json").read_text()) for name in order}

    # The built-in document itself, the one whole document that passes every cross-table check.
    write("config_load", "builtin", dumps(tables))
    # Every table with its first row: the whole schema in a few kilobytes.
    first_rows = {name: rows[:1] for name, rows in tables.items()}
    write("config_load", "first_rows", dumps(first_rows))
    write("config_load", "first_rows_indented", json.dumps(first_rows, indent=1))
    small = ["Cars", "CarClasses", "Resources", "Constants", "Localization", "Levels", "Bank", "Tracks",
             "League", "Offers", "Quests", "Brands"]
    for name in small:
        write("config_load", f"table_{name}", dumps({name: tables[name][:3]}))
    write("config_load", "empty_object", "{}")
    write("config_load", "empty_tables", dumps({name: [] for name in order}))
    document = dumps(first_rows)
    write("config_load", "cut_half", document[: len(document) // 2])
    write("config_load", "cut_one_short", document[:-1])
    write("config_load", "flipped_bits", flipped(document.encode(), 12))
    # Wrong shapes where a reader expects tables, rows and values.
    write("config_load", "array_document", "[]")
    write("config_load", "not_json", "this is not a configuration")
    write("config_load", "table_is_object", dumps({"Cars": {"id": "x"}}))
    write("config_load", "rows_are_numbers", dumps({"Cars": [1, 2, 3], "Constants": [None]}))
    car = dict(tables["Cars"][0])
    car["id"] = 5
    car["enginePower"] = "fast"
    write("config_load", "car_wrong_types", dumps({"Cars": [car]}))
    write("config_load", "duplicate_ids", dumps({"Cars": tables["Cars"][:1] * 2, "Localization": tables["Localization"][:1] * 2}))
    write("config_load", "missing_ids", dumps({name: [{}] for name in small}))
    write("config_load", "nulls", dumps({name: [{key: None for key in rows[0]}] for name, rows in first_rows.items() if rows}))
    write("config_load", "deep_nesting", "[" * 2000 + "]" * 2000)
    write("config_load", "huge_numbers", dumps({"Constants": [{"id": "configurationVersion", "value": "1e999"}],
                                                 "Cars": [dict(tables["Cars"][0], n=10 ** 30)]}))
    write("config_load", "invalid_utf8", b'{"Localization":[{"id":"a","en":"\xff\xfe\xc3"}]}')
    write("config_load", "unknown_table", dumps({"NoSuchTable": [{"id": "x"}]}))


def mesh(vertices, normals, uvs, colours, indices):
    """The binary mesh record: five counts, then each array in its packed form."""
    out = struct.pack("<5I", vertices, normals, uvs, colours, len(indices) // 3)
    if vertices:
        out += struct.pack("<6f", 0, 0, 0, 1, 1, 1) + bytes(rng.randrange(256) for _ in range(6 * vertices))
    out += bytes(rng.randrange(256) for _ in range(3 * normals))
    if uvs:
        out += struct.pack("<4f", 0, 0, 1, 1) + bytes(rng.randrange(256) for _ in range(4 * uvs))
    out += bytes(rng.randrange(256) for _ in range(3 * colours))
    out += b"".join(struct.pack("<H", i) for i in indices)
    return out


def save_decrypt():
    clear("save_decrypt", keep=("new_player.json",))
    base = (CORPUS / "save_decrypt" / "new_player.json").read_text()
    save = json.loads(base)
    write("save_decrypt", "new_player.gz", gzip.compress(base.encode(), mtime=0))
    write("save_decrypt", "new_player_cut.gz", gzip.compress(base.encode(), mtime=0)[:300])
    write("save_decrypt", "empty_object.json", "{}")
    write("save_decrypt", "profile_only.json", dumps({"UserProfileData": save["UserProfileData"]}))
    write("save_decrypt", "cars_only.json", dumps({"Cars": save["Cars"]}))
    if save["Cars"]:
        write("save_decrypt", "one_car.json", dumps(save["Cars"][0]))
        car = dict(save["Cars"][0])
        for key in list(car)[:4]:
            car[key] = [] if not isinstance(car[key], list) else "x"
        write("save_decrypt", "car_wrong_types.json", dumps(car))
    write("save_decrypt", "cut_half.json", base[: len(base) // 2])
    write("save_decrypt", "cut_one_short.json", base[:-1])
    write("save_decrypt", "flipped_bits.json", flipped(base.encode(), 8))
    profile = dict(save["UserProfileData"])
    profile["Resources"] = {"silver": -1, "gold": 2 ** 40, "xp": "lots"}
    profile["Created"] = "yesterday"
    profile["UtcOffset"] = "99:99:99"
    profile["SessionNum"] = 1.5
    write("save_decrypt", "profile_wrong_values.json", dumps({"UserProfileData": profile, "Cars": save["Cars"]}))
    write("save_decrypt", "nulls.json", dumps({"UserProfileData": None, "Cars": None}))
    write("save_decrypt", "cars_not_list.json", dumps({"UserProfileData": save["UserProfileData"], "Cars": {"a": 1}}))
    write("save_decrypt", "deep_nesting.json", '{"UserProfileData":' + "[" * 2000 + "]" * 2000 + "}")
    write("save_decrypt", "not_json.txt", "neither a save nor a car")
    write("save_decrypt", "empty", b"")
    write("save_decrypt", "one_byte", b"\x00")
    # Cipher-shaped bytes: block multiples that fail the padding, and short ones.
    write("save_decrypt", "sixteen_bytes.bin", bytes(rng.randrange(256) for _ in range(16)))
    write("save_decrypt", "forty_eight_bytes.bin", bytes(rng.randrange(256) for _ in range(48)))
    write("save_decrypt", "seventeen_bytes.bin", bytes(rng.randrange(256) for _ in range(17)))
    # Mesh records: whole, empty, with indices past the vertices, and counts larger than the bytes.
    write("save_decrypt", "mesh_triangle.bin", mesh(3, 3, 3, 3, [0, 1, 2]))
    write("save_decrypt", "mesh_empty.bin", mesh(0, 0, 0, 0, []))
    write("save_decrypt", "mesh_vertices_only.bin", mesh(4, 0, 0, 0, [0, 1, 2, 2, 3, 0]))
    write("save_decrypt", "mesh_index_past_end.bin", mesh(3, 0, 0, 0, [0, 1, 65535]))
    write("save_decrypt", "mesh_counts_too_large.bin", struct.pack("<5I", 0xFFFFFFFF, 1, 1, 1, 0x7FFFFFFF))
    write("save_decrypt", "mesh_cut.bin", mesh(3, 3, 3, 3, [0, 1, 2])[:-5])


RACE = {
    "version": 1,
    "Origin": "CrowdRaces",
    "Goal": {"Type": "TimeLimit", "Parameters": {"0": 45}},
    "BonusPrizes": [{"id": "GOLD", "amount": 50}],
    "Track": {"Id": "docks", "TimesOfDay": "Night"},
    "PlayerMember": {"CarData": {"Model": "car_a"}, "TrajectoryId": "lane_2"},
    "BotMembers": [
        {"CarData": {"Model": "car_b"}, "TrajectoryId": "lane_1", "IsAuto": True},
        {"CarData": {"Model": "car_a"}, "TrajectoryId": "lane_3", "Replay": "bot_fast", "TimeOffset": 0.01,
         "Info": {"Nickname": "xXxKaLoRxXx", "Flag": "UA", "Rating": 12, "Experience": 100}},
    ],
}


def race_record():
    """The documented example on the fuzz target's two models, and damaged forms of it."""
    clear("race_record")
    base = json.dumps(RACE, indent=1)
    write("race_record", "crowd_race", base)
    write("race_record", "player_only", dumps({**RACE, "BotMembers": []}))
    write("race_record", "drag_no_goal", dumps({k: v for k, v in RACE.items() if k != "Goal"} | {"Origin": "DragRacers"}))
    write("race_record", "unknown_origin", dumps({**RACE, "Origin": "Nowhere"}))
    write("race_record", "unknown_model", dumps({**RACE, "PlayerMember": {"CarData": {"Model": "no_car"}}}))
    write("race_record", "unknown_track", dumps({**RACE, "Track": {"Id": "moon"}}))
    write("race_record", "wrong_types", dumps({**RACE, "version": "1", "BotMembers": {"a": 1}, "Goal": [1]}))
    write("race_record", "future_version", dumps({**RACE, "version": 99}))
    write("race_record", "huge_numbers", dumps({**RACE, "Goal": {"Type": "TimeLimit", "Parameters": {"0": 1e308}}}))
    write("race_record", "nulls", dumps({key: None for key in RACE}))
    write("race_record", "cut_half", base[: len(base) // 2])
    write("race_record", "flipped_bits", flipped(base.encode(), 10))
    write("race_record", "empty_object", "{}")
    write("race_record", "empty", "")
    write("race_record", "not_json", "a race")
    write("race_record", "deep_nesting", "[" * 2000 + "]" * 2000)


def trajectory():
    """A lane line of a built-in track (kept as it is, like the save above) and damaged forms of it."""
    base = (CORPUS / "trajectory" / "docks_lane_2.trj").read_bytes()
    clear("trajectory", keep=("docks_lane_2.trj",))
    write("trajectory", "header_only", base[:8])
    write("trajectory", "cut_half", base[: len(base) // 2])
    write("trajectory", "cut_one_short", base[:-1])
    write("trajectory", "flipped_bytes", flipped(base, 16))
    write("trajectory", "magic_only", b"\x03trj")
    write("trajectory", "wrong_magic", b"\x03trk" + base[4:])
    write("trajectory", "count_too_large", base[:4] + b"\xff\xff\xff\x7f" + base[8:64])
    write("trajectory", "empty", b"")
    write("trajectory", "random_bytes", bytes(rng.randrange(256) for _ in range(97)))
    write("trajectory", "compact_points", bytes([4]) + bytes(rng.randrange(256) for _ in range(30)))


def car_layout():
    """A built-in model layout and damaged forms of it."""
    base = (ROOT / "assets" / "Cars" / "hatch_gt.json").read_text()
    layout = json.loads(base)
    clear("car_layout")
    write("car_layout", "hatch_gt.json", base)
    write("car_layout", "cut_half", base[: len(base) // 2])
    write("car_layout", "three_wheels", dumps(dict(layout, wheels=layout["wheels"][:3])))
    write("car_layout", "huge_numbers", dumps(dict(layout, length=1e30, plate=[1e300, 0, 0])))
    write("car_layout", "wrong_types", dumps(dict(layout, wheels="four", sideOutline=[[1], [2, 3, 4]])))
    write("car_layout", "negative_radius", dumps(dict(layout, wheels=[dict(w, radius=-5) for w in layout["wheels"]])))
    write("car_layout", "empty_object", "{}")
    write("car_layout", "empty", "")
    write("car_layout", "flipped_bytes", flipped(base.encode(), 12))


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png_decode():
    """A vinyl image, a small merge with its digest in a text chunk, and damaged forms of them."""
    base = (ROOT / "assets" / "Textures" / "Vinyls" / "Preview" / "vinyl_star.png").read_bytes()
    header = png_chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 6, 0, 0, 0))
    pixels = b"".join(b"\x00" + bytes(rng.randrange(256) for _ in range(16)) for _ in range(4))
    merge = (b"\x89PNG\r\n\x1a\n" + header + png_chunk(b"tEXt", b"vinyl-digest\x00" + b"0" * 32) +
             png_chunk(b"IDAT", zlib.compress(pixels)) + png_chunk(b"IEND", b""))
    clear("png_decode")
    write("png_decode", "vinyl_star.png", base)
    write("png_decode", "merge_with_digest.png", merge)
    write("png_decode", "cut_half", base[: len(base) // 2])
    write("png_decode", "signature_only", base[:8])
    write("png_decode", "flipped_bytes", flipped(base, 16))
    write("png_decode", "huge_size", merge[:16] + struct.pack(">II", 1 << 30, 1 << 30) + merge[24:])
    write("png_decode", "bad_crc", merge[:29] + b"\x00\x00\x00\x00" + merge[33:])
    write("png_decode", "empty", b"")


def race_replay():
    """Recorded driver actions: a run's list, edge values and damaged forms."""
    clear("race_replay")
    local = random.Random(7)
    base = dumps([{"Action": a, "Time": round(0.01 + 0.07 * i, 4)} for i, a in enumerate([2, 0, 2, 1, 3, 4, 6, 5, 6, 2])])
    write("race_replay", "recorded_run", base)
    write("race_replay", "empty_list", "[]")
    write("race_replay", "every_action", dumps([{"Action": a, "Time": 0.5} for a in range(7)]))
    write("race_replay", "unknown_actions", dumps([{"Action": a, "Time": 0.1} for a in (-1, 7, 1 << 40, 2.5, "1", None)]))
    write("race_replay", "odd_times", dumps([{"Action": 0, "Time": t} for t in (-1, 0, 1e30, 1e39, -1e39, 1e308, "0.1", None, True)]))
    write("race_replay", "missing_fields", dumps([{"Action": 0}, {"Time": 0.2}, {}, {"action": 0, "time": 0.1}]))
    write("race_replay", "not_objects", dumps([1, "a", [0, 0.1], None, True]))
    write("race_replay", "object", dumps({"Action": 0, "Time": 0.1}))
    write("race_replay", "cut_half", base[: len(base) // 2])
    data = bytearray(base.encode())
    for _ in range(8):
        data[local.randrange(len(data))] ^= 1 << local.randrange(8)
    write("race_replay", "flipped_bits", bytes(data))
    write("race_replay", "empty", "")
    write("race_replay", "not_json", "a replay")
    write("race_replay", "deep_nesting", "[" * 2000 + "]" * 2000)


def track_data():
    """The first byte picks the reader: 0 zones ("data"), 1 traffic, 2 obstacles."""
    clear("track_data")
    zones = {
        "startRoadTrigger": {"time": 0.05, "size": {"x": 35, "y": 1, "z": 1}},
        "finishRoadTrigger": {"time": 0.9},
        "botNichtRoadTriggers": [{"time": 0.3, "botId": 1, "weightDifferece": 1.1, "parametersDifference": 0.9}],
        "brakeCarRoadTriggers": [{"time": 0.5, "resultSpeed": 10, "size": {"x": 35, "y": 25, "z": 20}}],
        "playerNitroRoadTriggers": [{"time": 0.2}],
        "playerDriftRoadTriggers": [{"time": 0.4, "TrackDirection": 1}],
        "prizeRoadTriggers": [{"time": 0.25, "offsetPos": {"x": 2, "y": 0, "z": 0}}, {"time": 0.6}],
        "checkpointVariants": [{"name": "Variant 1"}, {"name": "Variant 2"}],
        "checkpointRoadTriggers": [{"time": 0.3, "variant": 0}, {"time": 0.7, "variant": 1, "prefabName": "Checkpoint"}],
        "trafficRoadTriggers": [{"time": 0.35, "producer": 1}],
        "tutorialRoadTriggers": [{"time": 0.1, "id": 2}],
    }
    traffic = {
        "trafficVariants": [{"name": "all_lanes_00"}, {"name": "opposite_in_lanes_12"}],
        "trafficPoints": [
            {"time": 0.2, "trajectoryId": "lane_2", "speed": 12, "direction": 1},
            {"time": 0.3, "trajectoryId": "lane_1", "direction": -1, "variant": 1, "triggerId": 0, "frontPrize": True},
        ],
    }
    obstacles = {
        "obstacleVariants": [{"name": "var1"}],
        "obstaclePoints": [{"time": 0.4, "obstacleId": "cone", "offsetPos": {"x": 1, "y": 0, "z": 0},
                            "angles": {"x": 0, "y": 90, "z": 0}, "type": 2, "variant": 1}],
    }
    for selector, name, good, bad in (
        (0, "data", zones, [("time_above_one", {"finishRoadTrigger": {"time": 1.5}}),
                            ("size_zero", {"brakeCarRoadTriggers": [{"size": {"x": 0, "y": 1, "z": 1}}]}),
                            ("list_is_object", {"prizeRoadTriggers": {"time": 0.2}}),
                            ("drift_side_zero", {"playerDriftRoadTriggers": [{"TrackDirection": 0}]}),
                            ("negative_brake", {"brakeCarRoadTriggers": [{"resultSpeed": -3}]}),
                            ("model_climbs", {"checkpointRoadTriggers": [{"prefabName": "../Checkpoint"}]}),
                            ("huge_time", {"startRoadTrigger": {"time": 1e300}})]),
        (1, "traffic", traffic, [("direction_two", {"trafficPoints": [{"direction": 2}]}),
                                 ("negative_speed", {"trafficPoints": [{"speed": -1}]}),
                                 ("lane_separator", {"trafficPoints": [{"trajectoryId": "lanes/lane_1"}]}),
                                 ("wrong_bool", {"trafficPoints": [{"leftPrize": 1}]}),
                                 ("fraction_trigger", {"trafficPoints": [{"triggerId": 1.5}]})]),
        (2, "obstacles", obstacles, [("type_four", {"obstaclePoints": [{"type": 4}]}),
                                     ("id_climbs", {"obstaclePoints": [{"obstacleId": ".."}]}),
                                     ("angles_text", {"obstaclePoints": [{"angles": "90"}]})]),
    ):
        prefix = bytes([selector])
        text = dumps(good).encode("utf-8")
        write("track_data", name, prefix + text)
        write("track_data", name + "_empty_object", prefix + b"{}")
        write("track_data", name + "_array", prefix + b"[]")
        write("track_data", name + "_cut_half", prefix + text[: len(text) // 2])
        write("track_data", name + "_flipped", prefix + flipped(text, 4))
        for bad_name, value in bad:
            write("track_data", name + "_" + bad_name, prefix + dumps(value).encode("utf-8"))
    write("track_data", "empty", b"")
    write("track_data", "selector_only", b"\x00")


def camera_config():
    """The built-in race camera configuration and damaged forms of it."""
    clear("camera_config")
    base = (ROOT / "assets" / "Race" / "CameraConfig.json").read_text()
    config = json.loads(base)
    write("camera_config", "built_in", base)
    write("camera_config", "empty_object", "{}")
    write("camera_config", "not_object", "[1, 2, 3]")
    write("camera_config", "wrong_types", dumps({**config, "finishCutscene": [1], "raceSettings": {"a": 1}, "pvpDragCutscene": 7}))
    write("camera_config", "negative_times", dumps({**config, "raceSettingsBrake": {"minDistance": -1, "shakeTime": -3},
                                                    "pvpDragCutscene": {"firstAnimationTime": -1}}))
    write("camera_config", "huge_numbers", '{"finishCutscene": {"fov": 1e400, "zDelta": -1e39}}')
    write("camera_config", "curve_backwards", dumps({"raceSettingsDrag": {"xAngle": {"keys": [
        {"time": 1, "value": 0}, {"time": 0, "value": 1}]}}}))
    write("camera_config", "curve_no_keys", dumps({"raceSettingsDrag": {"yAngle": {}}}))
    write("camera_config", "few_start_records", dumps({**config, "rivalsStartCutscenes": config["rivalsStartCutscenes"][:1],
                                                       "playerStartCutscenes": []}))
    write("camera_config", "unknown_settings", dumps({"raceSettings": [{"name": "race_sideways", "carSize": "medium"}]}))
    write("camera_config", "nulls", dumps({key: None for key in config}))
    write("camera_config", "cut_half", base[: len(base) // 2])
    write("camera_config", "flipped_bits", flipped(base.encode(), 10))
    write("camera_config", "deep_nesting", "[" * 2000 + "]" * 2000)
    write("camera_config", "empty", "")


def claim_look():
    """First line a wheel-set list, the rest a vinyl pack: the built-in packs and damaged ones."""
    clear("claim_look")
    flame = (ROOT / "assets" / "Configs" / "Vinyls" / "pack_flame.json").read_text()
    good = "disk_001-Black-Chrome-sport-17"
    cases = {
        "built_in_flame": good + "\n" + flame,
        "built_in_stripes": good + "," + good + "\n" + (ROOT / "assets" / "Configs" / "Vinyls" / "pack_stripes.json").read_text(),
        "blanks_everywhere": " disk_001 - Black -Chrome-sport - 18.5 ,\t,\n[]",
        "four_fields": "disk_001-Black-Chrome-sport\n[{}]",
        "six_fields": good + "-extra\n[]",
        "unknown_disk": "spoiler_001-Black-Chrome-sport-17\n",
        "unknown_paint": "disk_001-Red-Chrome-sport-17\n",
        "stance_of_no_model": "disk_001-Black-Chrome-default-17\n",
        "size_words": "disk_001-Black-Chrome-sport-big\n",
        "size_huge": "disk_001-Black-Chrome-sport-1e400\n",
        "size_nan": "disk_001-Black-Chrome-sport-nan\n",
        "size_negative": "disk_001-Black-Chrome-sport--3\n",
        "empty_entries": ",,,,\n",
        "only_dashes": "----\n-----",
        "pack_object": good + "\n" + dumps({"Id": "vinyl_flame"}),
        "pack_wrong_types": good + "\n" + dumps([{"Id": 5, "SideType": "up", "X": "left", "ColorPaint": 3}]),
        "pack_side_types": "\n" + dumps([{"Id": "a", "SideType": 3}, {"Id": "b", "SideType": -1}, {"Id": "c", "SideType": 99}]),
        "pack_nulls": "\n" + dumps([None, {"Id": None, "Scale": None}]),
        "pack_cut": good + "\n" + flame[: len(flame) // 2],
        "pack_flipped": good + "\n" + flipped(flame.encode(), 8).decode("utf-8", "replace"),
        "pack_deep": "\n" + "[" * 2000 + "]" * 2000,
        "pack_many": "\n" + dumps([{"Id": "v%d" % i, "X": i, "Scale": 0.5} for i in range(300)]),
        "no_newline": good,
        "empty": "",
    }
    for name, text in cases.items():
        write("claim_look", name, text)


def donuts_scene():
    """The built-in donuts place and damaged forms of it."""
    clear("donuts_scene")
    base = (ROOT / "assets" / "Race" / "Donuts.json").read_text()
    scene = json.loads(base)
    curves = scene["curvesConfig"]
    write("donuts_scene", "built_in", base)
    write("donuts_scene", "empty_object", "{}")
    write("donuts_scene", "not_object", "[1, 2]")
    write("donuts_scene", "cut_half", base[: len(base) // 2])
    write("donuts_scene", "wrong_types", dumps({**scene, "drift2Points": {"a": 1}, "drift1Point": [0], "dontFailed": 1,
                                                "curvesConfig": {**curves, "carMoveCurve": {"keys": 3}}}))
    write("donuts_scene", "bad_numbers", dumps({**scene, "curvesConfig": {**curves, "speedCoeff": 0, "startCurveTime": 1}}))
    write("donuts_scene", "huge_numbers", '{"cameraPosition": {"x": 1e400}, "curvesConfig": {"speedCoeff": -1e39}}')
    write("donuts_scene", "curve_backwards", dumps({"curvesConfig": {"epicenterMoveCurve": {"keys": [
        {"time": 1, "value": 0}, {"time": 0, "value": 1}]}}}))
    write("donuts_scene", "points_not_objects", dumps({"drift2Points": [1, None, {"position": {"x": "a"}}]}))


def race_map_sectors():
    """The built-in racing map sectors and damaged forms of them."""
    clear("race_map_sectors")
    base = (ROOT / "assets" / "Career" / "RaceMapSectors.json").read_text()
    doc = json.loads(base)
    first = doc["sectors"][0]
    write("race_map_sectors", "built_in", base)
    write("race_map_sectors", "empty_object", "{}")
    write("race_map_sectors", "not_object", "[1, 2]")
    write("race_map_sectors", "cut_half", base[: len(base) // 2])
    write("race_map_sectors", "duplicate_id", dumps({"sectors": [first, first]}))
    write("race_map_sectors", "bad_numbers", dumps({"sectors": [{**first, "cupsUnlock": -1, "spots": 2.5}]}))
    write("race_map_sectors", "huge_numbers", dumps({"sectors": [{**first, "cupsUnlock": 1e300, "spots": 1e9}]}))
    write("race_map_sectors", "wrong_types", dumps({"sectors": [{**first, "id": 3, "raceOrigins": "CrowdRaces",
                                                                "commonTracks": [1, None, ""]}, 7]}))
    write("race_map_sectors", "foreign_kinds", dumps({"sectors": [{**first, "raceOrigins": ["DriftTrains", "Donuts",
                                                                                            "CrowdRaces", "CrowdRaces"]}]}))
    write("race_map_sectors", "drag_without_tracks", dumps({"sectors": [{**first, "raceOrigins": ["DragRacers", "DragNRace",
                                                                                                  "CrowdRaces"]}]}))
def menu_autorace():
    """The built-in autorace cutscene and damaged forms of it."""
    clear("menu_autorace")
    base = (ROOT / "assets" / "Cutscenes" / "MenuAutorace.json").read_text()
    cutscene = json.loads(base)
    win = cutscene["carWin"]
    write("menu_autorace", "built_in", base)
    write("menu_autorace", "empty_object", "{}")
    write("menu_autorace", "not_object", "[1, 2]")
    write("menu_autorace", "cut_half", base[: len(base) // 2])
    write("menu_autorace", "keys_backwards", dumps({**cutscene, "carWin": {**win, "carMoveCurve": {"keys": [
        {"time": 3, "value": 30}, {"time": 1, "value": 0}]}}}))
    write("menu_autorace", "not_finite", '{"carLoose": {"carMoveCurve": {"keys": [{"time": 0, "value": 1e400}]}},'
                                          ' "camera": {"fov": -1e39, "zDelta": 1e400}}')
    write("menu_autorace", "wrong_types", dumps({"carWin": [1], "carLoose": {"smokeCurve": {"keys": "x"}},
                                                 "camera": {"offset": 3, "fov": "wide"}}))


def pvp_slot_race():
    local = random.Random(23)
    clear("pvp_slot_race")
    car = {"Id": "c1", "Model": "car_a", "Stars": 2, "UpgradeCards": ["uc_a:4", None, None, None, None, None]}
    slot = {"slot": 1, "carData": car, "name": "Rival", "playerID": "", "avatar": "avatar_01", "flag": "RU",
            "level": 1, "pvp_points": 40, "raceType": "DragNRace", "rate": {"Id": "silver", "Amount": 300}}
    base = dumps(slot)
    write("pvp_slot_race", "drag_n_race", base)
    write("pvp_slot_race", "drag_racers", dumps({**slot, "raceType": "DragRacers"}))
    write("pvp_slot_race", "no_kind", dumps({**slot, "raceType": None}))
    write("pvp_slot_race", "unknown_kind", dumps({**slot, "raceType": "Moon"}))
    write("pvp_slot_race", "unknown_model", dumps({**slot, "carData": {**car, "Model": "no_car"}}))
    write("pvp_slot_race", "no_car", dumps({**slot, "carData": None}))
    write("pvp_slot_race", "bad_cards", dumps({**slot, "carData": {**car, "UpgradeCards": [
        "uc_a", "uc_a:", "uc_a:x", ":3", "nobody:2", "uc_a:-2147483648"]}}))
    write("pvp_slot_race", "avatar_path", dumps({**slot, "avatar": "../../../etc/passwd"}))
    write("pvp_slot_race", "wrong_types", dumps({**slot, "level": "1", "carData": [1]}))
    data = bytearray(base.encode("utf-8"))
    for _ in range(6):
        data[local.randrange(len(data))] ^= 1 << local.randrange(8)
    write("pvp_slot_race", "flipped_bits", bytes(data))
    write("pvp_slot_race", "cut_half", base[: len(base) // 2])
    write("pvp_slot_race", "empty", "")


def engine_sounds():
    clear("engine_sounds")
    base = (ROOT / "assets" / "Audio" / "EngineSounds" / "V8A.json").read_text()
    layers = json.loads(base)["sounds"]
    write("engine_sounds", "built_in", base)
    write("engine_sounds", "empty_object", "{}")
    write("engine_sounds", "not_object", "[1, 2]")
    write("engine_sounds", "cut_half", base[: len(base) // 2])
    write("engine_sounds", "silent_layers", dumps({"sounds": [{**layers[0], "naturalRPM": 0},
                                                               {**layers[1], "maximumRPM": layers[1]["minimumRPM"]}, 7]}))
    write("engine_sounds", "wrong_types", dumps({"sounds": [{"soundName": 3, "naturalRPM": "a", "volumeByRPM": [1]}]}))
    write("engine_sounds", "huge_numbers", '{"sounds": [{"minimumRPM": -1e39, "naturalRPM": 1e-40, "maximumRPM": 1e400}]}')
    write("engine_sounds", "tiny_numbers", '{"sounds": [{"minimumRPM": -1e5, "naturalRPM": 1e-40, "maximumRPM": 1e5}]}')
    write("engine_sounds", "curve_backwards", dumps({"sounds": [{**layers[0], "volumeByRPM": {"keys": [
        {"time": 1, "value": 0}, {"time": 0, "value": 1}]}}]}))
    write("engine_sounds", "flipped_bits", flipped(base.encode(), 8))


def brake_track():
    """The built-in brake tracks and damaged forms of one."""
    local = random.Random(25)
    clear("brake_track")
    for path in sorted((ROOT / "assets" / "Race" / "BrakeTracks").glob("*.json")):
        write("brake_track", path.stem, path.read_text())
    base = (ROOT / "assets" / "Race" / "BrakeTracks" / "brake_track_1.json").read_text()
    track = json.loads(base)
    write("brake_track", "one_knot", dumps({**track, "knots": track["knots"][:1]}))
    write("brake_track", "no_zones", dumps({**track, "zones": []}))
    write("brake_track", "flat_zone", dumps({**track, "zones": [{**track["zones"][0], "size": [8, 0, 14]}, track["zones"][1]]}))
    write("brake_track", "start_outside", dumps({**track, "startPlayerTime": 7}))
    write("brake_track", "huge_numbers", dumps(track).replace("200", "1e400"))
    write("brake_track", "wrong_types", dumps({**track, "knots": [1, "a", None], "zones": {"tag": "Finish"}, "loop": "yes"}))
    write("brake_track", "nulls", dumps({key: None for key in track}))
    data = bytearray(base.encode("utf-8"))
    for _ in range(8):
        data[local.randrange(len(data))] ^= 1 << local.randrange(8)
    write("brake_track", "flipped_bits", bytes(data))
    write("brake_track", "cut_half", base[: len(base) // 2])
    write("brake_track", "deep_nesting", "[" * 2000 + "]" * 2000)
    write("brake_track", "empty", "")


def wav_header():
    """Silent clips as the build writes them, and damaged headers."""
    local = random.Random(11)

    def wav(seconds, rate=8000, fmt=True):
        samples = int(seconds * rate)
        body = b"WAVE"
        if fmt:
            body += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate, 1, 8)
        body += b"data" + struct.pack("<I", samples) + b"\x80" * samples
        return b"RIFF" + struct.pack("<I", len(body)) + body

    clear("wav_header")
    base = wav(0.3)
    write("wav_header", "interface_sound.wav", base)
    write("wav_header", "loop.wav", wav(2))
    write("wav_header", "no_fmt", wav(0.1, fmt=False))
    write("wav_header", "zero_rate", wav(0.1, rate=0)[:44])
    write("wav_header", "cut_header", base[:30])
    write("wav_header", "huge_data", base[:40] + struct.pack("<I", 0xFFFFFFFF))
    write("wav_header", "odd_chunk", b"RIFF" + struct.pack("<I", 40) + b"WAVEjunk" + struct.pack("<I", 3) + b"abc\x00" + base[12:])
    data = bytearray(base)
    for _ in range(8):
        data[local.randrange(44)] ^= 1 << local.randrange(8)
    write("wav_header", "flipped_bits", bytes(data))
    write("wav_header", "empty", b"")


def season_top_entry():
    local = random.Random(41)
    clear("season_top_entry")
    light = {"sn_account": {"GPGsId": "g1"}, "flag": "RU", "nickname": "Ann", "experience": 500,
             "car_short_info": {"number": "A1", "cog": 120, "experience": 3, "stars": 2, "cclass": "D", "model": "car_a"}}
    card = {"Id": "uc_a", "Level": 3, "CarModels": [], "LastLevel": 3}
    heavy = {"car_data": {"Model": "car_a", "Stars": 2, "UpgradeCards": ["uc_a", None, None, None, None, None]},
             "created": "2025-01-01T00:00:00Z", "ucards": [card]}
    base = dumps(light) + "\n" + dumps(heavy)
    write("season_top_entry", "entry", base)
    write("season_top_entry", "long_name", dumps({**light, "nickname": "ж" * 80}) + "\n")
    write("season_top_entry", "place_past_the_top", dumps({**light, "experience": 2147483647, "car_short_info": {
        **light["car_short_info"], "cog": -5}}) + "\n")
    write("season_top_entry", "unknown_model", dumps(light) + "\n" + dumps({**heavy, "car_data": {"Model": "no_car"}}))
    write("season_top_entry", "too_many_stars", dumps(light) + "\n" + dumps({**heavy, "car_data": {"Model": "car_a", "Stars": 99}}))
    write("season_top_entry", "unknown_card", dumps(light) + "\n" + dumps({**heavy, "ucards": []}))
    write("season_top_entry", "seven_slots", dumps(light) + "\n" + dumps({**heavy, "car_data": {
        "Model": "car_a", "UpgradeCards": ["a", "b", "c", "d", "e", "f", "g"]}}))
    write("season_top_entry", "no_car", dumps(light) + "\n" + dumps({**heavy, "car_data": None}))
    data = bytearray(base.encode("utf-8"))
    for _ in range(6):
        data[local.randrange(len(data))] ^= 1 << local.randrange(8)
    write("season_top_entry", "flipped", bytes(data))


def championship_top_entry():
    local = random.Random(43)
    clear("championship_top_entry")
    light = {"sn_account": {"GPGsId": "g1"}, "flag": "RU", "nickname": "Ann", "experience": 500,
             "car_short_info": {"number": "A1", "cog": 120, "experience": 3, "stars": 2, "cclass": "D", "model": "car_a"}}
    card = {"Id": "uc_a", "Level": 3, "CarModels": [], "LastLevel": 3}
    heavy = {"car_data": {"Model": "car_a", "Stars": 2, "UpgradeCards": ["uc_a", None, None, None, None, None]}, "ucards": [card]}
    base = dumps(light) + "\n" + dumps(heavy)
    write("championship_top_entry", "entry", base)
    write("championship_top_entry", "long_name", dumps({**light, "nickname": "ж" * 80}) + "\n")
    write("championship_top_entry", "negative_numbers", dumps({**light, "experience": -2147483648, "car_short_info": {
        **light["car_short_info"], "cog": -5, "stars": -3}}) + "\n")
    write("championship_top_entry", "unknown_model", dumps(light) + "\n" + dumps({**heavy, "car_data": {"Model": "no_car"}}))
    write("championship_top_entry", "too_many_stars", dumps(light) + "\n" + dumps({**heavy, "car_data": {"Model": "car_a", "Stars": 99}}))
    write("championship_top_entry", "no_car", dumps(light) + "\n" + dumps({**heavy, "car_data": None}))
    data = bytearray(base.encode("utf-8"))
    for _ in range(6):
        data[local.randrange(len(data))] ^= 1 << local.randrange(8)
    write("championship_top_entry", "flipped", bytes(data))


def camera_paths():
    clear("camera_paths")
    local = random.Random(40)
    for name in ("MainMenu", "Claim"):
        write("camera_paths", "built_in_" + name.lower(), (ROOT / "assets" / "CameraPaths" / (name + ".json")).read_text())
    base = json.loads((ROOT / "assets" / "CameraPaths" / "Claim.json").read_text())
    path = base["paths"][0]
    curve = path["curves"][0]
    write("camera_paths", "empty_object", "{}")
    write("camera_paths", "not_object", "[1, 2]")
    write("camera_paths", "no_curves", dumps({**base, "paths": [{**path, "curves": []}, base["paths"][1]]}))
    write("camera_paths", "still_curve", dumps({**base, "paths": [{**path, "curves": [{k: curve["startPoint"] for k in curve}]},
                                                                  base["paths"][1]]}))
    write("camera_paths", "huge_point", dumps({**base, "paths": [{**path, "curves": [{**curve, "endPoint": {"x": 1e39, "y": 0, "z": 0}}]},
                                                                 base["paths"][1]]}))
    write("camera_paths", "missing_axis", dumps({**base, "paths": [{**path, "curves": [{**curve, "handlePoint1": {"x": 1}}]}]}))
    write("camera_paths", "missing_path", dumps({**base, "samples": [{**base["samples"][0], "cameraPathId": "gone"}]}))
    write("camera_paths", "no_keys", dumps({**base, "samples": [{"cameraPathId": "fly_in", "targetPathId": "car"}]}))
    write("camera_paths", "keys_backwards", dumps({**base, "samples": [{**base["samples"][0], "fovCurve": {"keys": [
        {"time": 2, "value": 1}, {"time": 1, "value": 2}]}}]}))
    write("camera_paths", "closed_many", dumps({"paths": [{**path, "isClosed": True, "curves": [curve] * 40}], "samples": []}))
    text = dumps(base)
    write("camera_paths", "cut_half", text[: len(text) // 2])
    data = bytearray(text.encode())
    for _ in range(8):
        data[local.randrange(len(data))] ^= 1 << local.randrange(8)
    write("camera_paths", "flipped", bytes(data))


def promo_answer():
    clear("promo_answer")
    cases = {
        "two_items": '<root><item id="1">Sale 30%<resources><r url="u" res-id="a" cache="1"/></resources></item>'
                     '<item id="2">x<resources/></item></root>',
        "no_resources": '<root><item id="1">text</item></root>', "empty": "", "not_xml": "not xml",
        "empty_root": "<root/>", "nested_text": '<root><item>a<b>c</b><resources/></item></root>',
        "doctype_entity": '<!DOCTYPE r [<!ENTITY e "eeeeeeeeee"><!ENTITY f "&e;&e;&e;&e;">]><root><item>&f;<resources/></item></root>',
        "external_entity": '<!DOCTYPE r [<!ENTITY x SYSTEM "file:///etc/passwd">]><root><item>&x;<resources/></item></root>',
        "unclosed": "<root><item><resources>", "char_refs": "<root><item>&#65;&#x42;&amp;<resources/></item></root>",
        "deep": "<a>" * 300 + "</a>" * 300, "cdata": "<root><item><![CDATA[<x>]]><resources/></item></root>",
    }
    for name, text in cases.items():
        write("promo_answer", name, text)


def debug_race_data():
    clear("debug_race_data")
    local = random.Random(41)
    member = {"Enabled": True, "BotId": "player", "MemberType": "Player", "LaneNum": "lane_1", "TimeOffset": 0.0,
              "ParametersDifference": 1.0, "WeightDifferece": 1.0, "Replay": "", "IsGhost": False}
    bots = [{**member, "BotId": f"bot_tutorial_00{k}", "MemberType": "Bot", "LaneNum": f"lane_{k + 1}"} for k in (1, 2, 3)]
    base = {"trackId": "docks", "carId": "d_c", "trafficVariant": "", "trafficLanesVariant": "", "obstacleVariant": "",
            "botParametersTrigger": False, "raceType": "Regular", "goal": "", "jammerChargeSpeed": "",
            "raceStartType": "Moving", "timesOfDayType": "Day", "members": [member] + bots}
    write("debug_race_data", "defaults", json.dumps(base, indent=2))
    write("debug_race_data", "drag_night", dumps({**base, "raceType": "Drag", "timesOfDayType": "Night"}))
    write("debug_race_data", "empty_object", "{}")
    write("debug_race_data", "no_members", dumps({**base, "members": []}))
    write("debug_race_data", "two_players", dumps({**base, "members": [member, member]}))
    write("debug_race_data", "player_second", dumps({**base, "members": bots[:1] + [member]}))
    write("debug_race_data", "unknown_kind", dumps({**base, "raceType": "Fast"}))
    write("debug_race_data", "number_kind", dumps({**base, "raceType": 1}))
    write("debug_race_data", "string_offset", dumps({**base, "members": [{**member, "TimeOffset": "soon"}]}))
    text = dumps(base)
    write("debug_race_data", "cut_half", text[: len(text) // 2])
    data = bytearray(text.encode())
    for _ in range(8):
        data[local.randrange(len(data))] ^= 1 << local.randrange(8)
    write("debug_race_data", "bits_flipped", bytes(data))


if __name__ == "__main__":
    promo_answer()
    client_version()
    push_rewards()
    config_load()
    save_decrypt()
    race_record()
    trajectory()
    car_layout()
    png_decode()
    race_replay()
    track_data()
    pvp_slot_race()
    camera_config()
    claim_look()
    donuts_scene()
    race_map_sectors()
    menu_autorace()
    brake_track()
    wav_header()
    season_top_entry()
    championship_top_entry()
    engine_sounds()
    camera_paths()
    debug_race_data()
    for folder in sorted(CORPUS.iterdir()):
        print(folder.name, len(list(folder.iterdir())), "files")
