#!/usr/bin/env python3
"""Writes the built-in game configuration, one readable JSON file per table, into
assets/Configs/Tables/, and the built-in car looks of bots and unclaimed skins beside it. Run it by hand after changing a number here; its output is committed
and the build joins the tables into one document. Every number of the offline game lives here."""

import json
import os
import sys

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Configs", "Tables")
T = {}   # table name -> list of records
TEXT = {}  # localisation id -> (eng, rus)


def text(key, eng, rus):
    TEXT[key] = (eng, rus)
    return key


RARITIES = ["common", "rare", "epic", "legend"]
SLOTS = ["engine", "nitro", "gearbox", "tyre", "steering", "special"]

# ---------------------------------------------------------------- car classes and cars
CLASSES = [
    # id, eng name, rus name, rarity of its cars, base rating, price level (1..5)
    ("D", "Street", "Улица", "common", 100),
    ("C", "Sport", "Спорт", "common", 180),
    ("B", "Tuner", "Тюнер", "rare", 280),
    ("A", "Super", "Супер", "epic", 400),
    ("S", "Hyper", "Гипер", "legend", 560),
]
CAR_NAMES = {
    "D": [("hatch_gt", "Hatch GT"), ("compact_rs", "Compact RS"), ("coupe_84", "Coupe 84")],
    "C": [("roadster_s", "Roadster S"), ("sedan_turbo", "Sedan Turbo"), ("wagon_r", "Wagon R")],
    "B": [("drift_king", "Drift King"), ("rotary_7", "Rotary 7"), ("boxer_sti", "Boxer STi")],
    "A": [("muscle_v8", "Muscle V8"), ("gt_berlinetta", "GT Berlinetta"), ("twin_turbo", "Twin Turbo")],
    "S": [("hyper_w16", "Hyper W16"), ("electra_x", "Electra X"), ("apex_one", "Apex One")],
}
PAINTS = [
    ("White", "F2F2F2", True, False, True), ("Grey500", "9E9E9E", True, False, True),
    ("Black", "111111", True, False, True), ("Red", "C62828", True, False, True),
    ("Blue", "1565C0", True, False, True), ("Yellow", "F9A825", True, False, True),
    ("Green", "2E7D32", True, False, True), ("Orange", "EF6C00", True, False, True),
    ("Purple", "6A1B9A", True, False, True), ("Chrome", "DDDDDD", False, True, False),
    ("GoldChrome", "D4AF37", False, True, False), ("Carbon", "2B2B2B", False, False, True),
    # The rim paints of the rivals' wheel colours.
    ("Grey200", "EEEEEE", True, False, True), ("Grey1200", "1A1A1A", True, False, True),
]
# Full cards rate a car one class above its stock: element 1 of each range is element 0 of the same
# car one class up.
FULL_POWER_GAIN = [80, 100, 120, 160, 200]


def scale(rating):
    """A rating drawn on the old power-level scale, on the real one: x 0.45, down to a multiple of 5."""
    return int(rating * 45 // 100) // 5 * 5

cars, stances, blueprints = [], [], []
for ci, (cls, eng, rus, rarity, base) in enumerate(CLASSES):
    T.setdefault("CarClasses", []).append({
        "id": cls, "name": text(f"car_class_{cls}", f"Class {cls}: {eng}", f"Класс {cls}: {rus}"),
        "type": rarity, "icon": f"class_{cls}",
        "collision_opponent_to_me": round(1.0 - 0.05 * ci, 2), "collision_me_to_opponent": round(1.0 + 0.05 * ci, 2),
        "collision_trash_1": 0.9, "collision_trash_2": 0.8, "collision_trash_3": 0.7})
    for k, (cid, name) in enumerate(CAR_NAMES[cls]):
        n = len(cars) + 1
        power = base + 15 * k
        lv = lambda start, step, count=10: [round(start + step * i, 3) for i in range(count)]
        bp = f"bp_{cid}"
        blueprints.append((bp, rarity))
        stars_max = 5
        car = {
            "n": n, "id": cid, "carClass": cls, "active": 1, "block": 0, "resource": f"Cars/{cid}",
            "size": ["small", "small", "medium", "medium", "large"][ci], "health": 100, "fuel": 10,
            "soundIdle": f"engine_{ci}_idle", "soundLaunch": f"engine_{ci}_launch", "soundGear": "gear_shift",
            "leagueLock": ci + 1, "cupsLock": [0, 300, 900, 1800, 3000][ci], "baseStyle": 0,
            # Each range: without card bonus, at full bonus.
            "enginePower": [power, power + FULL_POWER_GAIN[ci]],
            "nitroPower": [40 + 10 * ci, 50 + 10 * ci],
            "mass": lv(1400 - 40 * ci, -40, 2), "traction": lv(0.8 + 0.03 * ci, 0.03, 2),
            "gearbox": lv(0.5 - 0.04 * ci, -0.04, 2), "control": lv(0.7 + 0.04 * ci, 0.04, 2),
            "maxSpeed": [180 + 25 * ci + 5 * k, 205 + 25 * ci + 5 * k],
            "nitroTimeMax": [3 + ci // 2, 5 + ci // 2],
            "nitroGeneration": lv(1.0 + 0.1 * ci, 0.1, 2), "collision": lv(1.0, 0.02, 2),
            "maxNitroTime": 4 + ci, "nitroRestoreSpeed": round(0.5 + 0.1 * ci, 2),
            # Skills: strength at level 1 and at the top level, silver price at level 1 and at the top.
            # The top weight, grip and gearbox strengths are those of the full-bonus ranges, so the
            # highest rating counts full cards with the combo.
            "power": [power, round(power * 1.05, 3), 500 * (ci + 1), 5000 * (ci + 1)],
            "maxNitroPower": [40 + 10 * ci, 44 + 10 * ci, 500 * (ci + 1), 5000 * (ci + 1)],
            "weight": [1400 - 40 * ci, 1360 - 40 * ci, 500 * (ci + 1), 5000 * (ci + 1)],
            "gearboxTime": [round(0.5 - 0.04 * ci, 3), round(0.46 - 0.04 * ci, 3), 500 * (ci + 1), 5000 * (ci + 1)],
            "grip": [round(0.8 + 0.03 * ci, 3), round(0.83 + 0.03 * ci, 3), 500 * (ci + 1), 5000 * (ci + 1)],
            "mainGear": 3.9, "gear1": 3.6, "gear2": 2.2, "gear3": 1.5, "gear4": 1.15, "gear5": 0.95,
            "gear6": 0.8 if ci >= 2 else 0, "gear7": 0.7 if ci >= 4 else 0,
            "maxSteering": 32.0, "maxBreaking": 1.2 + 0.1 * ci, "stepBreaking": 0.1,
            "wheelRadius": 0.33, "wheelRadiusMultipler": 1.0, "wheelWidthMultiplerF": 1.0, "wheelWidthMultiplerR": 1.0 + 0.05 * ci,
            "wheels": [f"disk_00{1 + (k + ci) % 5}", "Grey500", "Chrome", "default", str(17 + ci)],
            "paints": [f"body:{PAINTS[3 + (n % 6)][0]}(Metallic)", "decor:Chrome(Chrome)", "interior:Black", "glass:Grey500"],
            "bodyPaints": [p[0] for p in PAINTS[:9]], "blueprintId": bp,
            "skillsMultPerStar": [10 * i for i in range(stars_max + 1)],
            "blueprintsPerStar": [10 + 10 * ci, 20 + 10 * ci, 40 + 15 * ci, 60 + 20 * ci, 90 + 25 * ci],
            "costOfStar": [f"silver:{(1000 + 1500 * ci) * (i + 1)}" for i in range(stars_max)],
            "starsDefault": 1, "starsMax": stars_max, "xpPerStar": [100 * (i + 1) * (ci + 1) for i in range(stars_max)],
            "cogUpgradePrizes": [f"silver:{500 * (ci + 1)}", f"gold:{5 * (ci + 1)}", "key_for_crate:1"],
            "unclaimedSkin": f"{cid}_unclaimed", "tourPrizes": [f"silver:{800 * (ci + 1)}", f"{bp}:5"],
            # Nine steps, so a slot reaches the level 10 of a card at its last step.
            "slotsUnlockPrice": [p * (ci + 1) for p in (0, 0, 500, 1000, 2000, 3000, 4000, 5000, 6000)],
        }
        cars.append(car)
        text(f"car_{cid}", name, name)
        text(bp, name, name)
        for sid, clearance in (("default", 0.0), ("sport", -0.03)):
            stances.append({"modelId": cid, "id": sid, "tyre": "tyre_000" if sid == "default" else "tyre_001",
                            "clearance": clearance, "wheelOffsetF": 0.0, "wheelAngleF": 1.0, "wheelWidthF": 1.0,
                            "wheelDropF": 0.0, "wheelSteeringDrop": 0.0, "wheelOffsetR": 0.0, "wheelAngleR": 1.5,
                            "wheelWidthR": 1.0, "wheelDropR": 0.0})
# The range of rival strengths the series rules scale bots along: never offered, raced or shown.
range_car = dict(cars[0], n=len(cars) + 1, id="d_c", active=0, unclaimedSkin="", tourPrizes=[],
                 enginePower=[50, 1500], nitroPower=[20, 300], mass=[1500.0, 1000.0], traction=[0.7, 1.3],
                 gearbox=[0.5, 0.3], control=[0.7, 1.0], maxSpeed=[160, 330], nitroTimeMax=[3, 8],
                 nitroGeneration=[1.0, 1.6], collision=[1.0, 1.1])
cars.append(range_car)
text("car_d_c", "Rival scale car", "Эталон соперников")
stances += [dict(s, modelId="d_c") for s in stances if s["modelId"] == cars[0]["id"]]
T["Cars"] = cars
T["Stance"] = stances

# ---------------------------------------------------------------- upgrades, levels, cards
T["CarUpgrade"] = [{"stage": s, "powerOnStage": [round(1 + 0.05 * s * i, 3) for i in range(6)],
                    **{f"item{j + 1}": [round(0.02 * s * (j + 1) + 0.01 * i, 3) for i in range(4)] for j in range(6)}}
                   for s in range(1, 6)]
T["CarUpgradeStages"] = [{"stage": s, "amount": 6 if s > 1 else 4, "carId": c["id"],
                          **{f"item{j + 1}": f"{SLOTS[j]}_stage{s}" for j in range(6)}}
                         for c in cars for s in range(1, 4)]
T["CarLevels"] = [{"index": i, "minExp": 0 if i == 1 else 5 * (i - 1) * (i + 2),
                   "powerSkillLevelMax": min(10, 1 + i // 2), "nitroSkillLevelMax": min(10, 1 + i // 3),
                   "gripSkillLevelMax": min(10, 1 + i // 2), "weightSkillLevelMax": min(10, 1 + i // 3),
                   "gearboxSkillLevelMax": min(10, 1 + i // 4)} for i in range(1, 51)]
T["Levels"] = [{"index": i, "minExp": 0 if i == 1 else 60 * (i - 1) * (i + 3),
                "prize": f"silver:{500 + 250 * i}", "prizeVip": f"gold:{5 + i}" if i % 5 else "crate_gold"}
               for i in range(1, 41)]
BRANDS = [("vortex", 1), ("kinetic", 2), ("torque", 3), ("apex", 4)]
T["Brands"] = [{"id": b, "imgBrand": f"brand_{b}", "sortIndex": s} for b, s in BRANDS]
CARD_GAIN = [15, 25, 40, 60]  # common, rare, epic, legend
SLOT_TEXT = {"engine": ("Engine", "Двигатель"), "nitro": ("Nitro", "Нитро"), "gearbox": ("Gearbox", "Коробка"),
             "tyre": ("Tyres", "Шины"), "steering": ("Steering", "Рулевое"), "special": ("Special", "Особое")}
for slot, (eng, rus) in SLOT_TEXT.items():
    text(slot, eng, rus)
    text(f"{slot}_slot_name", ("Tyre" if slot == "tyre" else eng) + " cards", f"Карты: {rus.lower()}")
for key, eng, rus in [("card_power", "Power", "Мощность"), ("card_nitro_power", "Nitro power", "Сила нитро"),
                      ("card_weight", "Weight", "Вес"), ("card_grip", "Grip", "Сцепление"),
                      ("card_gearbox", "Gear change", "Переключение"), ("card_control", "Control", "Управление"),
                      ("card_max_speed", "Top speed", "Макс. скорость"), ("card_max_nitro_time", "Nitro time", "Время нитро"),
                      ("card_nitro_restore", "Nitro refill", "Восстановление нитро"),
                      ("card_collision", "Collision", "Столкновения")]:
    text(key, eng, rus)
cards = []
for slot in SLOTS:
    for ri, rarity in enumerate(RARITIES):
        for b, _ in BRANDS[:2]:
            cid = f"uc_{slot}_{rarity}_{b}"
            cards.append({
                "id": cid, "brand": b, "type": slot, "rarity": rarity,
                "cardsPerLevel": [2, 4, 10, 20, 50, 100, 200, 400][: 5 + ri],
                "multPerLevel": [round(1 + 0.1 * i, 2) for i in range(5 + ri)],
                "pricePerLevel": [f"silver:{(100 + 150 * ri) * (i + 1)}" for i in range(5 + ri)],
                "xpPerLevel": [10 * (ri + 1) * (i + 1) for i in range(5 + ri)],
                # Gains are percentages of the car's range; a legend card at its top level (x 1.7)
                # gives the full bonus.
                "power": CARD_GAIN[ri] if slot == "engine" else 0, "nitroPower": CARD_GAIN[ri] if slot == "nitro" else 0,
                "weight": CARD_GAIN[ri] if slot == "special" else 0, "grip": float(CARD_GAIN[ri]) if slot == "tyre" else 0.0,
                "gearboxTime": float(CARD_GAIN[ri]) if slot == "gearbox" else 0.0,
                "control": float(CARD_GAIN[ri]) if slot == "steering" else 0.0, "maxSpeed": CARD_GAIN[ri] if slot == "engine" else 0,
                "maxNitroTime": float(CARD_GAIN[ri]) if slot == "nitro" else 0.0, "nitroRestoreSpeed": 0.0,
                "collision": float(CARD_GAIN[ri]) if slot == "special" else 0.0,
                "name": text(f"card_{slot}_{rarity}", f"{slot.capitalize()} kit ({rarity})",
                             {"engine": "Двигатель", "nitro": "Нитро", "gearbox": "Коробка", "tyre": "Шины",
                              "steering": "Рулевое", "special": "Особая деталь"}[slot] + f" ({['обычная', 'редкая', 'эпическая', 'легендарная'][ri]})"),
                "imgObject": f"card_{slot}", "imgBrand": f"brand_{b}", "imgFeature": f"feature_{slot}"})
T["CarUpgradeCards"] = cards
# An upgrade card as a resource (a market tile, a prize row) is named by its kit and brand.
for c in cards:
    en, ru = TEXT[c["name"]]
    brand = c["imgBrand"][len("brand_"):].capitalize()
    text(c["id"], f"{en} {brand}", f"{ru} {brand}")
# A combo names brands and how many installed cards of each it needs, and the parameter ids it boosts.
T["CarUpgradeCardsCombo"] = [{"model": c["id"], "stars": stars, "effect": 5 + 5 * (stars - 1),
                              "parameters": params, "combo": combo}
                             for c in cars for stars, params, combo in [
                                 (1, ["enginePower", "traction"], ["vortex:2"]),
                                 (3, ["enginePower", "maxSpeed", "nitroPower"], ["vortex:2", "kinetic:2"]),
                                 (5, ["enginePower", "traction", "gearbox", "maxSpeed", "nitroPower"], ["vortex:3", "kinetic:3"])]]
T["CarTechLevels"] = [{"index": i + 1, "cogMin": m, "racingPointsPerWin": 10 + 5 * i, "cogImg": f"cog_{i + 1}",
                       "color1": c1, "color2": c2}
                      # Each class starts in its own tier.
                      for i, (m, c1, c2) in enumerate([(0, "9E9E9E", "616161"), (65, "66BB6A", "2E7D32"),
                                                       (110, "42A5F5", "1565C0"), (155, "AB47BC", "6A1B9A"),
                                                       (200, "FFCA28", "F57F17"), (270, "EF5350", "B71C1C")])]
T["CarTuningRewards"] = [{"index": i + 1, "tuningPointsMin": p, "prizeVip": pr} for i, (p, pr) in enumerate(
    [(0, ""), (10, "silver:1000"), (25, "gold:10"), (50, "crate_silver"), (100, "crate_gold"), (200, "gold:50")])]
T["CarRacingRewards"] = [{"index": i + 1, "racingPointsMin": p, "prizeVip": pr} for i, (p, pr) in enumerate(
    [(0, ""), (50, "silver:1500"), (150, "key_for_crate:2"), (300, "gold:20"), (600, "crate_magic")])]

# ---------------------------------------------------------------- styling
PART_TYPES = ["pillar", "bumperF", "bumperR", "lightF", "lightR", "interior", "mirrors", "glass", "exhaust",
              "board", "disk", "tyre", "brakeF", "brakeR", "frame"]
parts = []
for pt in PART_TYPES:
    count = 5 if pt == "disk" else 2
    for i in range(count + (1 if pt == "tyre" else 0)):
        parts.append({"id": f"{pt}_{i:03d}" if pt != "disk" else f"disk_{i + 1:03d}", "typeId": pt})
# The rims a rival with contrasting wheels may get.
parts += [{"id": rim, "typeId": "disk"} for rim in ("rim_003", "rim_004", "rim_005", "rim_020", "rim_022")]
T["ExternalParts"] = parts
# The rim designs by name (the wheel editor's strip), and the stances.
for rim, en, ru in [("disk_001", "Five spoke", "Пять спиц"), ("disk_002", "Mesh", "Сетка"),
                    ("disk_003", "Split spoke", "Раздвоенные спицы"), ("disk_004", "Turbine", "Турбина"),
                    ("disk_005", "Deep dish", "Глубокая полка"), ("rim_003", "Star", "Звезда"),
                    ("rim_004", "Twin spoke", "Парные спицы"), ("rim_005", "Multi spoke", "Много спиц"),
                    ("rim_020", "Forged", "Кованые"), ("rim_022", "Blade", "Лопасти")]:
    text(f"style_disk_{rim}", en, ru)
text("style_stance_default", "Stock", "Стандартная")
text("style_stance_sport", "Sport", "Спортивная")
T["Paints"] = [{"id": pid, "color": col, "specColor": "FFFFFF" if chrome else "333333", "type_metall": metall,
                "type_chrome": chrome, "type_mat": mat, "type_add": False, "type_disk": True, "type_glass": pid in ("Grey500", "Black")}
               for pid, col, metall, chrome, mat in PAINTS]
# `wrap` names a texture wrap mode ("Repeat" tiles the image); `positionDefault` is the view preset
# (0 front, 1 rear, 2 left, 3 right, 4 top) a new vinyl is placed at.
T["Vinyls"] = [{"id": f"vinyl_{name}", "category": cat, "wrap": "Repeat" if name == "stripes" else "Clamp",
                "textureName": f"vinyl_{name}", "price": price, "style": 0, "active": 1, "positionDefault": preset,
                "scaleDefault": 1.0, "type": 1 if cat == "shapes" else 0, "vip": 1 if price >= 500 else 0}
               for name, cat, price, preset in [("flame", "classic", 100, 4), ("stripes", "classic", 50, 4),
                                                 ("tribal", "classic", 150, 2), ("circle", "shapes", 20, 0),
                                                 ("star", "shapes", 30, 1), ("arrow", "shapes", 30, 3),
                                                 ("dragon", "premium", 500, 2), ("skull", "premium", 600, 4)]]
for pid, en, ru in [("White", "White", "Белый"), ("Grey500", "Grey", "Серый"), ("Black", "Black", "Чёрный"),
                    ("Red", "Red", "Красный"), ("Blue", "Blue", "Синий"), ("Yellow", "Yellow", "Жёлтый"),
                    ("Green", "Green", "Зелёный"), ("Orange", "Orange", "Оранжевый"), ("Purple", "Purple", "Фиолетовый"),
                    ("Chrome", "Chrome", "Хром"), ("GoldChrome", "Gold chrome", "Золотой хром"),
                    ("Carbon", "Carbon", "Карбон"), ("Grey200", "Light grey", "Светло-серый"),
                    ("Grey1200", "Graphite", "Графит")]:
    text(f"paint_{pid}", en, ru)
for vid, en, ru in [("flame", "Flame", "Пламя"), ("stripes", "Stripes", "Полосы"), ("tribal", "Tribal", "Трайбл"),
                    ("circle", "Circle", "Круг"), ("star", "Star", "Звезда"), ("arrow", "Arrow", "Стрелка"),
                    ("dragon", "Dragon", "Дракон"), ("skull", "Skull", "Череп")]:
    text(f"vinyls_image_vinyl_{vid}", en, ru)
for cat, en, ru in [("classic", "Classic", "Классика"), ("shapes", "Shapes", "Фигуры"), ("premium", "Premium", "Премиум")]:
    text(f"vinyls_category_{cat}", en, ru)
FLAGS = ["RU", "UA", "KZ", "BY", "AM", "AZ", "KG", "TM", "TR", "DE", "US", "GB"]
T["Avatars"] = [{"name": f, "group": "flag", "parameters": []} for f in FLAGS] + \
               [{"name": f"avatar_{i:02d}", "group": "avatar", "parameters": [i]} for i in range(1, 9)]

# ---------------------------------------------------------------- resources
res = []


def resource(rid, rtype, chance=0, rarity="", price="", level=0, color="FFFFFF"):
    res.append({"id": rid, "type": rtype, "canUseLevel": level, "chance": chance, "rarity": rarity, "price": price,
                "image": f"res_{rid}", "imageType": rtype, "imageBack": f"back_{rarity or 'common'}",
                "imageBackground": "", "fontColor": color})


resource("silver", "currency", 40, "common", color="E0E0E0")
resource("gold", "currency", 6, "epic", color="FFD54F")
resource("lucky_chip", "currency", 4, "rare", "gold:10", color="81D4FA")
for rid in ["tournament_currency", "championship_currency", "arena_currency", "event_currency", "friends_currency",
            "clan_currency", "clan_bank_currency"]:
    resource(rid, "currency", 2, "rare", color="B39DDB")
for rid in ["league_rating_points", "tournament_points", "pvp_points", "series_rating_points"]:
    resource(rid, "currency", 0, "common", color="A5D6A7")
resource("xp", "experience", 20, "common", color="90CAF9")
for rid in ["carXP", "carXP_free", "event_carXP", "skillpoints", "event_skillpoints"]:
    resource(rid, "experience", 8, "common", color="90CAF9")
resource("fuel", "rechargeable", 0, "common", "gold:2", color="FFAB91")
for rid in ["testdrive_ticket", "arena_ticket", "championship_ticket", "tournament_ticket", "free_ride_ticket",
            "pvp_ticket", "clan_roulette_ticket", "autopilot_ticket"]:
    resource(rid, "ticket", 3, "rare", "gold:5", color="F48FB1")
resource("key_for_crate", "key", 5, "rare", "gold:15", color="FFE082")
for rid in ["booster_silver", "booster_crate_time", "booster_crate_cards"]:
    resource(rid, "booster", 1, "epic", "gold:30", color="CE93D8")
# Crates bought in the market; the daily crate stays free.
CRATE_PRICE = {"crate_silver": "gold:10", "crate_gold": "gold:25", "crate_crown": "gold:40", "crate_magic": "gold:50",
               "crate_giant": "gold:80", "crate_market1": "gold:15", "crate_market2": "gold:30", "crate_market3": "gold:45"}
UCARD_PRICE = {"common": "gold:2", "rare": "gold:5", "epic": "gold:10", "legend": "gold:20"}
for rid, rarity in [("crate_tutorial", "common"), ("crate_daily", "common"), ("crate_silver", "common"),
                    ("crate_gold", "rare"), ("crate_league_unlock", "rare"), ("crate_crown", "epic"), ("crate_magic", "epic"), ("crate_giant", "legend"),
                    ("crate_market1", "common"), ("crate_market2", "rare"), ("crate_market3", "epic"),
                    ("crate_tournament", "rare"), ("crate_questPrize", "rare")]:
    resource(rid, "crate", 2, rarity, CRATE_PRICE.get(rid, ""), color="FFCC80")
resource("card", "card", 0, "", color="FFFFFF")
# One blueprint card is bought in gold by its rarity (market new car, car screens).
BLUEPRINT_PRICE = {"common": "gold:3", "rare": "gold:6", "epic": "gold:12", "legend": "gold:25"}
for kind in ["card", "card_blueprint", "card_part"]:
    for r in RARITIES:
        resource(f"{kind}_{r}", "card", 6 - RARITIES.index(r), r, BLUEPRINT_PRICE[r] if kind == "card_blueprint" else "",
                 color="FFFFFF")
resource("card_blueprint", "card", 0, "", color="FFFFFF")
resource("card_part", "card", 0, "", color="FFFFFF")
for bp, rarity in blueprints:
    resource(bp, "blueprint", {"common": 12, "rare": 6, "epic": 3, "legend": 1}[rarity], rarity, BLUEPRINT_PRICE[rarity],
             color="80DEEA")
for c in cards:
    resource(c["id"], "ucard", {"common": 12, "rare": 6, "epic": 3, "legend": 1}[c["rarity"]], c["rarity"],
             UCARD_PRICE[c["rarity"]], color="FFFFFF")
# The steps of the daily ads quest: each row's picture is the step's, its price what the step pays.
ADS_QUEST = ["silver:500", "key_for_crate:1", "gold:10", "silver:1500", "crate_silver"]
for i, pay in enumerate(ADS_QUEST, 1):
    resource(f"ads_quest_{i}", "currency", 0, "common", pay, color="FFE082")
# The four-keys crates: three sold for keys, the fourth opened by the keys spent on them.
for i, price in enumerate(["key_for_crate:1", "key_for_crate:2", "key_for_crate:3", "key_for_crate:10"], 1):
    resource(f"crate_for_keys{i}", "crate", 0, ["common", "rare", "epic", "legend"][i - 1], price, color="FFCC80")
T["Resources"] = res
# The names a prize row or a resource view shows for a resource, by its id.
for key, en, ru in [
    ("lucky_chip", "Lucky chip", "Фишка удачи"), ("tournament_currency", "Tournament coins", "Монеты турниров"),
    ("arena_currency", "Arena coins", "Монеты арены"), ("event_currency", "Event coins", "Монеты события"),
    ("friends_currency", "Friends coins", "Монеты друзей"), ("clan_currency", "Clan coins", "Монеты клана"),
    ("clan_bank_currency", "Clan bank coins", "Монеты банка клана"), ("pvp_points", "PvP points", "Очки PvP"),
    ("carXP", "Car XP", "Опыт машины"), ("carXP_free", "Free car XP", "Свободный опыт машины"),
    ("event_carXP", "Event car XP", "Опыт машины события"), ("skillpoints", "Skill points", "Очки навыков"),
    ("event_skillpoints", "Event skill points", "Очки навыков события"),
    ("testdrive_ticket", "Test drive ticket", "Билет тест-драйва"), ("arena_ticket", "Arena ticket", "Билет арены"),
    ("championship_ticket", "Championship ticket", "Билет чемпионата"),
    ("tournament_ticket", "Tournament ticket", "Билет турнира"), ("free_ride_ticket", "Free ride ticket", "Билет свободной езды"),
    ("pvp_ticket", "PvP ticket", "Билет PvP"), ("clan_roulette_ticket", "Clan roulette ticket", "Билет клановой рулетки"),
    ("key_for_crate", "Crate key", "Ключ от ящика"), ("booster_silver", "Silver booster", "Бустер серебра"),
    ("booster_crate_time", "Crate time booster", "Бустер времени ящиков"),
    ("booster_crate_cards", "Crate cards booster", "Бустер карт в ящиках"),
    ("crate_tournament", "Tournament crate", "Турнирный ящик"), ("crate_questPrize", "Quest crate", "Ящик задания"),
    ("card", "Card", "Карта"), ("card_blueprint", "Blueprint", "Чертёж"), ("card_part", "Part card", "Карта детали"),
]:
    text(key, en, ru)
for r, en, ru in [("common", "common", "обычная"), ("rare", "rare", "редкая"), ("epic", "epic", "эпическая"),
                  ("legend", "legendary", "легендарная")]:
    text(f"card_{r}", f"Card ({en})", f"Карта ({ru})")
    text(f"card_blueprint_{r}", f"Blueprint ({en})", f"Чертёж ({ru})")
    text(f"card_part_{r}", f"Part card ({en})", f"Карта детали ({ru})")

T["ResourcesRecharge"] = [
    {"resource": "fuel", "regen": 600, "cooldown": 0, "restore": [], "firstTimeRestore": False, "maxAmount": 10},
    {"resource": "pvp_ticket", "regen": 0, "cooldown": 0, "restore": ["restoreHourMorning", "restoreHourEvening"],
     "firstTimeRestore": True, "maxAmount": 5},
    {"resource": "free_ride_ticket", "regen": 0, "cooldown": 3600, "restore": ["restoreHourMorning"],
     "firstTimeRestore": True, "maxAmount": 1},
    {"resource": "tournament_ticket", "regen": 1800, "cooldown": 0, "restore": [], "firstTimeRestore": False, "maxAmount": 3},
    {"resource": "testdrive_ticket", "regen": 4 * 3600, "cooldown": 0, "restore": [], "firstTimeRestore": False,
     "maxAmount": 1},
]
T["ResourcesDefault"] = [{"id": i, "amount": a} for i, a in [("silver", 3000), ("gold", 50), ("fuel", 10),
                                                              ("key_for_crate", 1), ("pvp_ticket", 5), ("testdrive_ticket", 1),
                                                              ("tournament_ticket", 3), ("free_ride_ticket", 1)]]
T["Boosters"] = [{"id": "booster_silver", "duration": 3600, "value": 100.0, "valueToDay": 0, "desc": text("booster_silver_desc", "+100 silver for every league win for an hour", "+100 серебра за каждую победу в лиге на час")},
                 {"id": "booster_crate_time", "duration": 7200, "value": 2.0, "valueToDay": 3, "desc": text("booster_crate_time_desc", "Crates open twice as fast", "Ящики открываются вдвое быстрее")},
                 {"id": "booster_crate_cards", "duration": 7200, "value": 1.5, "valueToDay": 3, "desc": text("booster_crate_cards_desc", "More cards in crates", "Больше карт в ящиках")}]

# ---------------------------------------------------------------- tasks and rewards
# A contract pays its loot amount per cog point of each assigned car per hour, for durationTime seconds.
T["Contracts"] = [{"id": i + 1, "icon": f"contract_{i + 1}", "title": text(f"contract_{i + 1}_title", t_en, t_ru),
                   "description": text(f"contract_{i + 1}_desc", d_en, d_ru), "lootPerHour": loot, "durationTime": dur}
                  for i, (t_en, t_ru, d_en, d_ru, loot, dur) in enumerate([
                      ("Courier run", "Курьер", "Deliver parcels across the city", "Доставьте посылки по городу", "silver:1", 3600),
                      ("Night patrol", "Ночной патруль", "Keep the streets busy at night", "Катайтесь по ночным улицам", "silver:2", 7200),
                      ("Showroom", "Автосалон", "Lend your car to a showroom", "Отдайте машину в автосалон", "silver:3", 14400),
                      ("Test track", "Тестовый трек", "Run tests for a workshop", "Тестируйте детали для мастерской", "carXP:1", 10800)])]
T["DailyReward"] = [{"id": d, "prizes": p} for d, p in enumerate(
    [["silver:500"], ["fuel:5"], ["silver:1000"], ["key_for_crate:1"], ["gold:10"], ["crate_silver"], ["crate_gold", "gold:20"]], 1)]
# Crate missions: each row's action and subject are ones the game reports; the texts carry their numbers.
QUESTS = [("win", "car:any", 3, "silver:800", "Win 3 races", "Выиграйте 3 гонки"),
          ("finish", "racetype:any", 5, "xp:150", "Finish 5 races", "Завершите 5 гонок"),
          ("win", "racetype:dragracers", 2, "key_for_crate:1", "Win 2 drag races", "Выиграйте 2 драг-рейса"),
          ("drift", "car:any", 2000, "carXP_free:100", "Score 2000 drift points", "Наберите 2000 очков дрифта"),
          ("nitro", "car:any", 10, "silver:500", "Use 10 nitro", "Используйте 10 нитро"),
          ("open", "crate:any", 2, "card_rare:2", "Open 2 crates", "Откройте 2 ящика"),
          ("collect", "silver", 5000, "gold:5", "Collect 5000 silver", "Соберите 5000 серебра"),
          ("upgrade", "ucard:any", 1, "crate_silver", "Upgrade 1 card", "Улучшите 1 карту")]
T["Quests"] = [{"id": i + 1, "action": a, "subject": subj, "counterMax": n, "prize": p, "SkipPrice": "gold:10",
                "desc": text(f"quest_{i + 1}", en, ru), "img": f"quest_{a}"}
               for i, (a, subj, n, p, en, ru) in enumerate(QUESTS)]
for key, en, ru in [
    ("key_for_crate", "Crate key", "Ключ от ящика"),
    ("crate_missions_title", "Crate missions", "Задания ящика"), ("crate_missions_claim", "Claim", "Забрать"),
    ("crate_missions_crate_info", "Crate info", "О ящике"), ("crate_missions_start", "Start", "Начать"),
    ("crate_missions_skip", "Skip", "Пропустить"), ("crate_missions_obtain", "Obtain", "Получить"),
    ("crate_missions_add", "Add", "Добавить"), ("crate_missions_done", "Done", "Выполнено"),
    ("crate_missions_home", "Home", "Домой"), ("crate_missions_refresh_debug", "Refresh (debug)", "Обновить (отладка)"),
    ("skip_crate_missions_alert_title", "Skip the task", "Пропустить задание"),
    ("skip_crate_missions_alert_replace_desc", "Watch a video to replace the task ({0} a day)",
     "Посмотрите видео, чтобы заменить задание ({0} в день)"),
    ("skip_crate_missions_alert_skip_desc", "Pay to finish the task at once", "Заплатите, чтобы сразу выполнить задание"),
    ("skip_crate_missions_alert_replace", "Replace", "Заменить"),
    ("progress_challenges", "Challenges", "Испытания"), ("challenge_crate_claim", "Claim crate", "Забрать ящик"),
    ("challenge_crate_info", "Crate info", "О ящике"),
    ("challenge_marker_not_won", "-", "-"), ("challenge_marker_won", "won", "есть"),
    ("ads_quest_title", "Daily videos", "Видео дня"), ("ads_quest_watch", "Watch", "Смотреть"),
    ("ads_quest_reset", "New videos in {0}", "Новые видео через {0}"),
    ("ads_quest_collected", "collected", "получено"), ("ads_quest_next", "next", "следующий"),
    ("hub_watch_video", "Watch video", "Смотреть видео"), ("hub_four_keys", "Four keys", "Четыре ключа"),
    ("crate4keys_title", "Key crates", "Ящики за ключи"), ("crate4keys_open", "Open", "Открыть"),
    ("crate4keys_info", "Chances", "Шансы"), ("crate4keys_buy_keys", "Buy keys", "Купить ключи"),
    ("crate4keys_cumulative", "Spend keys to fill the big crate", "Тратьте ключи, чтобы наполнить большой ящик"),
    ("crate4keys_not_yet", "Not full yet", "Ещё не наполнен"), ("held", "You hold", "У вас"),
    ("rewards_crate_opens_at_hub", "opens when you next come back to the map",
     "откроется, когда вы снова вернётесь на карту"),
]:
    text(key, en, ru)
ACH = [("first_win", "win_total", [1, 10, 50], "First wins", "Первые победы"),
       ("racer", "total_races", [10, 100, 500], "Racer", "Гонщик"),
       ("collector", "cars", [3, 8, 15], "Collector", "Коллекционер"),
       ("level_up", "xp_level", [5, 15, 30], "Experienced", "Опытный"),
       ("dispatcher", "time_tasks", [1, 5, 20], "Dispatcher", "Диспетчер"),
       ("donut_king", "donuts", [1, 10, 50], "Donut king", "Король пончиков")]
# One row per level, all of a ladder under the counter's id, so the counters the game advances pay.
T["Achievements"] = []
for aid, action, steps, en, ru in ACH:
    for i, n in enumerate(steps):
        T["Achievements"].append({"id": action, "index": i + 1, "counterMax": float(n),
                                  "prize": [f"silver:{1000 * (i + 1)}", f"gold:{5 * (i + 1)}"],
                                  "title": text(f"ach_{aid}_title", en, ru),
                                  "description": text(f"ach_{aid}_desc", f"{en}: reach {{0}}", f"{ru}: достигните {{0}}"),
                                  "progress": action, "image": f"ach_{aid}"})
# Two rows per race type, so a claimed mission moves on to the other; a claim adds one amount.
T["MissionsSponsored"] = [{"id": f"sponsor_{rt}{suffix}", "raceType": rt, "action": act, "counterMax": counter,
                           "prize": prizes, "duration": [3600, 7200, 14400]}
                          for suffix, prizes, rows in [
                              ("", ["silver:1000", "gold:10", "gold:25"],
                               [("race", "win", [1, 3, 5]), ("ghostrun", "finish", [1, 3, 5]),
                                ("timestrial", "no_collision", [1, 3, 5]), ("drag", "win_in_a_row", [1, 3, 5]),
                                ("dragnrace", "nitro", [1, 3, 5])]),
                              ("_2", ["silver:1000", "silver:2000", "gold:10"],
                               [("race", "finish", [1, 3, 5]), ("ghostrun", "win", [1, 2, 3]),
                                ("timestrial", "finish", [1, 3, 5]), ("drag", "win", [1, 2, 3]),
                                ("dragnrace", "finish", [1, 3, 5])])]
                          for rt, act, counter in rows]
T["TimeTasks"] = [{"resource": r, "min": lo, "max": hi, "coefMin": 0.6, "coefMax": 0.9, "time": t,
                   "description": text(f"time_task_{r}", en, ru)}
                  for r, lo, hi, t, en, ru in [("silver", 500, 5000, 1, "Earn silver with your cars", "Заработайте серебро машинами"),
                                                ("gold", 5, 40, 4, "Earn gold with your cars", "Заработайте золото машинами"),
                                                ("carXP", 50, 600, 2, "Train your cars", "Тренируйте машины")]]
T["TimeSlotsTasks"] = [{"id": f"slots_{i}", "image": f"slots_{i}", "slotsPercent": p, "maxSlots": m,
                        "prize": pr, "time": t, "description": text(f"slots_task_{i}", en, ru)}
                       for i, (p, m, pr, t, en, ru) in enumerate([
                           (30.0, 3, ["silver:1500"], 60, "Send cars on a city job", "Отправьте машины на задание"),
                           (50.0, 4, ["carXP:200", "silver:500"], 120, "Send cars to the workshop", "Отправьте машины в мастерскую"),
                           (20.0, 2, ["gold:15"], 240, "Send cars to a show", "Отправьте машины на выставку")], 1)]

# ---------------------------------------------------------------- shop
BANK = [("vip_subscription", "4.99", "gold:300", ["crate_gold", "booster_silver:1"], False, True),
        ("bankitem_pack_1", "2.99", "gold:50", [], True, False),
        ("bankitem_gold_1", "0.99", "gold:80", [], False, False),
        ("bankitem_gold_2", "4.99", "gold:450", [], False, False),
        ("bankitem_gold_3", "9.99", "gold:1000", [], False, False),
        ("bankitem_gold_4", "19.99", "gold:2200", [], False, False),
        ("bankitem_gold_5", "39.99", "gold:4800", [], False, False),
        ("bankitem_gold_6", "99.99", "gold:12500", [], False, False),
        ("bankitem_starter", "1.99", "gold:150", ["silver:20000", "key_for_crate:5"], True, True),
        ("bankitem_racer", "7.99", "crate_giant", ["gold:200", "silver:50000"], True, True)]
# What a bank row is called: on its tile (`desc`) and in its contents dialog (its id).
BANK_NAMES = {"vip_subscription": ("VIP subscription", "VIP-подписка"), "bankitem_pack_1": ("Gold pack", "Набор золота"),
              "bankitem_gold_1": ("Handful of gold", "Горсть золота"), "bankitem_gold_2": ("Pouch of gold", "Кошель золота"),
              "bankitem_gold_3": ("Bag of gold", "Мешок золота"), "bankitem_gold_4": ("Chest of gold", "Сундук золота"),
              "bankitem_gold_5": ("Vault of gold", "Хранилище золота"), "bankitem_gold_6": ("Mountain of gold", "Гора золота"),
              "bankitem_starter": ("Starter pack", "Стартовый набор"), "bankitem_racer": ("Racer pack", "Набор гонщика")}
for bid, (en, ru) in BANK_NAMES.items():
    text(bid, en, ru)
T["Bank"] = [{"isOneTimeOffer": one, "id": bid, "priceDefault": price, "mainPrize": main, "otherPrizes": other,
              "isPack": pack, "isActive": True, "desc": text(f"bank_{bid}", *BANK_NAMES[bid]),
              "image": f"bank_{bid}", "background": "bank_back"} for bid, price, main, other, one, pack in BANK]
# An offer is priced in gold; its display items are [sprite, resource string], and its goods the
# same strings.
T["Offers"] = [{"id": i + 1, "bankID": bid, "active": 1, "title": text(f"offer_{i + 1}_title", en, ru),
                "backgroundDialog": "offer_dialog", "backgroundMarket": "offer_market", "backgroundPrize": "offer_prize",
                "carRarity": rar, "item1": [f"offer_{i + 1}_car", items[0]],
                "item2": [f"offer_{i + 1}_item2", items[1]] if len(items) > 1 else [],
                "item3": [f"offer_{i + 1}_item3", items[2]] if len(items) > 2 else [],
                "price": price, "prize": items, "expirable": 1, "timeLimit": tl, "condition": cond}
               for i, (bid, en, ru, rar, items, price, tl, cond) in enumerate([
                   ("bankitem_starter", "Starter pack", "Стартовый набор", "common", ["silver:20000", "key_for_crate:5"],
                    "gold:150", 172800, ["xp", ">", "0"]),
                   ("bankitem_racer", "Racer pack", "Набор гонщика", "epic", ["crate_giant", "silver:50000"],
                    "gold:400", 86400, ["league_rating_points", ">", "900"]),
                   ("bankitem_gold_2", "Low on gold", "Мало золота", "rare", ["silver:15000"], "gold:90", 43200,
                    ["gold", "<", "20"])])]
text("offer_value", "Worth", "Стоимость")
# A tournament car's rating with its card set, and what of it the set adds.
# The lose dialog's goal line: where the player finished of how many.
# The daily crate's info, opened from the hub's daily wins before they are all won.
text("wins_to_day_crate_note", "The prize for today's {0} wins", "Награда за {0} побед за день")
text("race_goal_place_of", "(place {0} of {1})", "(место {0} из {1})")
text("race_goal_not_finished", "(not finished)", "(не финишировали)")
text("tournament_cog_with_cards", "{0} (cards +{1})", "{0} (карты +{1})")
T["Codes"] = [{"id": 1, "code": 2024, "prize": ["gold:50", "silver:5000"], "expireDate": "2030-01-01T00:00:00Z"},
              {"id": 2, "code": 777777, "prize": ["crate_gold"], "expireDate": "2030-01-01T00:00:00Z"}]

# The market's sections, tiles and dialogs.
for key, en, ru in [
    ("market_cards", "Cards", "Карты"), ("market_boosters", "Boosters", "Бустеры"),
    ("market_new_car", "New car", "Новая машина"), ("market_crates", "Crates", "Ящики"),
    ("gold_title", "Gold", "Золото"), ("free", "Free", "Бесплатно"), ("sold", "Sold", "Продано"),
    ("locked", "Locked", "Закрыто"), ("new", "New", "Новое"), ("buy", "Buy", "Купить"),
    ("free_silver", "Free silver", "Бесплатное серебро"), ("refresh_in", "Refresh in {0}", "Обновление через {0}"),
    ("free_open", "Open free", "Открыть бесплатно"), ("free_in", "Free in {0}", "Бесплатно через {0}"),
    ("cards", "Cards", "Карты"), ("chances", "Chances", "Шансы"),
    ("guaranteed_cards", "Guaranteed cards", "Гарантированные карты"),
    ("market_kind_ucard", "Upgrade card", "Карта улучшения"), ("market_kind_blueprint", "Blueprint", "Чертёж"),
    ("market_kind_card", "Random card", "Случайная карта"), ("market_kind_booster", "Booster", "Бустер"),
    ("market_kind_crate", "Crate", "Ящик"),
    ("bank_gold_category_ads_message", "Any purchase turns off the ads", "Любая покупка отключает рекламу"),
    ("for_ads", "For a video", "За видео"), ("watch_ad_reward_button", "Watch a video", "Смотреть видео"),
    ("active_while_timer", "Active {0}", "Активно {0}"), ("active_last_time", "Last chance", "Последний шанс"),
    ("store_unavailable", "The store is not available.", "Магазин недоступен."),
    ("contents", "Contents", "Содержимое"),
]:
    text(key, en, ru)

# ---------------------------------------------------------------- leagues and crates
LEAGUES = [("rookie", "Rookie", "Новичок", 0), ("amateur", "Amateur", "Любитель", 300),
           ("pro", "Pro", "Профи", 900), ("expert", "Expert", "Эксперт", 1800), ("legend", "Legend", "Легенда", 3000)]
T["League"] = []
for i, (lid, en, ru, rmin) in enumerate(LEAGUES, 1):
    T["League"].append({
        "index": i, "ratingMin": rmin, "prizeForUnlock": "crate_gold" if i > 1 else "", "ratingWin": 30 + 2 * i,
        "ratingLoose": 10 + 3 * i, "name": text(f"league_{lid}", en, ru), "silverWin": 300 * i, "useXpWin": 20 * i,
        "raceTypes": ["race", "drag", "timestrial"] + (["drift", "dragnrace"] if i > 2 else []),
        "unlockedCars": [c["id"] for c in cars if c["leagueLock"] <= i],
        "carXPwin": 30 * i, "carXPloose": 10 * i,
        "enginePower": [100 + 100 * i, 200 + 100 * i], "nitroPower": [40 + 10 * i, 60 + 10 * i],
        "mass": [1500.0 - 40 * i, 1300.0 - 40 * i], "traction": [0.8, 1.0], "gearbox": [0.5, 0.3],
        "control": [0.7, 0.9], "collision": [1.0, 1.1], "maxSpeed": [170 + 25 * i, 200 + 25 * i],
        "nitroTimeMax": [3, 6], "nitroGeneration": [1.0, 1.5], "trackTimeLimit": [60 - 3 * i, 90 - 3 * i]})
CRATES = [("tutorial", "crate_tutorial", 0, 1, 0, 0), ("league_unlock", "crate_league_unlock", 0, 6, 0, 0),
          ("daily", "crate_daily", 0, 3, 0, 0), ("silver", "crate_silver", 3 * 3600, 4, 0, 30),
          ("gold", "crate_gold", 8 * 3600, 8, 0, 80), ("magic", "crate_magic", 12 * 3600, 14, 0, 150),
          ("crown", "crate_crown", 0, 10, 0, 120), ("giant", "crate_giant", 24 * 3600, 30, 0, 400),
          ("market1", "crate_market1", 0, 4, 0, 40), ("market2", "crate_market2", 0, 8, 0, 90),
          ("market3", "crate_market3", 0, 15, 0, 200)]
# The new-league alert's card gain over the first league.
text("league_average_cards", "+{0}% cards", "+{0}% карт")
# The league panel, the leagues dialog and the player's level-up dialogs.
for key, en, ru in [
    ("league_panel_settings", "Settings", "Настройки"), ("league_panel_info", "League info", "О лигах"),
    ("leagues_info_title", "Leagues", "Лиги"), ("leagues_info_previous", "Previous", "Назад"),
    ("leagues_info_next", "Next", "Далее"),
    ("level_up_title", "New level!", "Новый уровень!"), ("level_up_next", "Next", "Далее"),
    ("level_next_max", "MAX", "МАКС"), ("level_up_rewards_title", "Level rewards", "Награды уровня"),
]:
    text(key, en, ru)
# The league points alert's offer and price.
text("league_points_alert_amount", "{0} league points", "{0} очков лиги")
text("league_points_alert_gold", "{0} gold", "{0} золота")
# The part cards a league's crates roll: common ones first, the rarest only in the top league.
CRATE_PART_RARITIES = {1: 0, 2: 1, 3: 2, 4: 2, 5: 3}
T["LeagueCrates"] = []
for li in range(1, len(LEAGUES) + 1):
    pool = [bp for bp, r in blueprints if RARITIES.index(r) < li + 1][: 3 * (li + 1)]
    for ctype, rid, unlock, cards_total, _, price in CRATES:
        guaranty = ["rare-1"] if cards_total >= 8 else []
        # A crate that guarantees a rarity holds part cards of it, even in a league whose crates
        # are common otherwise: the roll can meet what the crate's info promises.
        reach = max([CRATE_PART_RARITIES[li]] + [RARITIES.index(g.split("-")[0]) for g in guaranty])
        crate_parts = [c["id"] for c in cards if RARITIES.index(c["rarity"]) <= reach]
        T["LeagueCrates"].append({
            "leagueIndex": li, "type": ctype, "id": f"{rid}_{li}", "timeToUnlock": unlock, "cardsTotalAmount": cards_total + li,
            "maxSlots": 4, "loot": [f"silver:{200 * li * max(1, cards_total // 3)}", f"ucard({max(1, cards_total // 4)})(common)"] +
            ([f"ucard(1)(rare)"] if cards_total >= 8 else []) + ([f"ucard(1)(epic)"] if cards_total >= 14 else []),
            "money": 200 * li * max(1, cards_total // 3), "gold": price // 10, "price": price, "cupsToOpen": 0,
            "leaguePrice": 10 * li, "cardsGuaranty": guaranty,
            "blueprintsPool": pool, "partsPool": crate_parts, "resourceId": rid,
            "name": text(f"crate_{ctype}", {"market1": "Small market crate", "market2": "Medium market crate",
                                            "market3": "Big market crate"}.get(
                                               ctype, f"{ctype.replace('_', ' ').capitalize()} crate"), {
                "tutorial": "Учебный ящик", "league_unlock": "Ящик лиги", "daily": "Ежедневный ящик",
                "silver": "Серебряный ящик", "gold": "Золотой ящик", "magic": "Магический ящик",
                "crown": "Королевский ящик", "giant": "Гигантский ящик", "market1": "Малый ящик рынка",
                "market2": "Средний ящик рынка", "market3": "Большой ящик рынка"}[ctype])})
# The crate of card prizes: the prize entry opens a copy of it with the prize's card count and pools.
resource("crate_cards", "crate", 2, "rare", color="FFCC80")
# The bare crate prize: any crate of the player's league.
resource("crate", "crate", 2, "common", color="FFCC80")
text("crate", "Crate", "Ящик")
T["LeagueCrates"].append({
    "leagueIndex": 0, "type": "cards", "id": "crate_cards_0", "timeToUnlock": 0, "cardsTotalAmount": 1, "maxSlots": 4,
    "loot": [], "money": 0, "gold": 0, "price": 0, "cupsToOpen": 0, "leaguePrice": 0, "cardsGuaranty": [],
    "blueprintsPool": [c["blueprintId"] for c in cars if c["active"] >= 1], "partsPool": [c["id"] for c in cards],
    "resourceId": "crate_cards", "name": text("crate_cards", "Card crate", "Ящик карт")})
text("level_abb", "Lv", "Ур.")
text("settings_max", "MAX", "МАКС")
text("crate_continue", "Continue", "Далее")
text("crate_skip", "Skip", "Пропустить")
text("crate_extra_card", "Extra card (video)", "Ещё карта (видео)")
text("crate_debug_open", "Open at once (debug)", "Открыть сразу (отладка)")
# The tournament's stage crate: the stop sets its silver and cards on a copy.
T["LeagueCrates"].append({
    "leagueIndex": 0, "type": "tournament", "id": "crate_tournament_0", "timeToUnlock": 0, "cardsTotalAmount": 0,
    "maxSlots": 4, "loot": [], "money": 0, "gold": 0, "price": 0, "cupsToOpen": 0, "leaguePrice": 0, "cardsGuaranty": [],
    "blueprintsPool": [c["blueprintId"] for c in cars if c["active"] >= 1], "partsPool": [c["id"] for c in cards],
    "resourceId": "crate_tournament", "name": text("crate_tournament", "Tournament crate", "Турнирный ящик")})
# The four-keys crates' rows: one for every league, more cards and silver the dearer the crate.
for i, (cards_total, silver, en, ru) in enumerate([(3, 500, "Key crate", "Ящик за ключ"),
                                                   (5, 1000, "Double key crate", "Ящик за два ключа"),
                                                   (8, 1800, "Triple key crate", "Ящик за три ключа"),
                                                   (14, 4000, "Big key crate", "Большой ящик за ключи")], 1):
    T["LeagueCrates"].append({
        "leagueIndex": 0, "type": f"keys{i}", "id": f"crate_for_keys{i}_0", "timeToUnlock": 0, "cardsTotalAmount": cards_total,
        "maxSlots": 4, "loot": [f"silver:{silver}", f"ucard({max(1, cards_total // 3)})(common)"] +
        (["ucard(1)(rare)"] if i >= 2 else []) + (["ucard(1)(epic)"] if i >= 4 else []),
        "money": silver, "gold": 0, "price": 0, "cupsToOpen": 0, "leaguePrice": 0,
        "cardsGuaranty": ["rare-1"] if i >= 3 else [], "blueprintsPool": [], "partsPool": [c["id"] for c in cards],
        "resourceId": f"crate_for_keys{i}", "name": text(f"crate_keys{i}", en, ru)})
T["LeagueCratesQueue"] = [{"n": i + 1, "type": t, "period": i > 0} for i, t in
                          enumerate(["league_unlock", "silver", "silver", "gold", "silver", "magic", "silver", "gold", "giant"])]
T["PathToGlory"] = [{"points": 100 * i * i, "prize": f"silver:{1000 * i}", "prizeVip": f"gold:{5 * i}" if i % 3 else "crate_magic"}
                    for i in range(1, 13)]
T["ChampionshipPathToGlory"] = [{"points": 50 * i * (i + 1), "prize": f"championship_currency:{20 * i}",
                                 "prizeVip": f"gold:{4 * i}" if i % 4 else "crate_crown"} for i in range(1, 11)]
# One ladder for the six season tops: gold and a crate down to place 100, silver below.
SEASON_GOLD = {1: 500, 2: 300, 3: 200, 10: 100, 50: 50, 100: 30}
SEASON_CRATE = {1: "crate_giant", 2: "crate_giant", 3: "crate_giant", 10: "crate_gold", 50: "crate_gold", 100: "crate_silver"}
SEASON_SILVER = {250: 3000, 500: 2000, 1000: 1000}
T["SeasonRewards"] = [{"id": sid, **{f"prize_top{n}": ([f"gold:{SEASON_GOLD[n]}", SEASON_CRATE[n]] if n in SEASON_GOLD
                                                      else [f"silver:{SEASON_SILVER[n]}"])
                                     for n in (1, 2, 3, 10, 50, 100, 250, 500, 1000)}}
                      for sid in ("series_rating_points", "carCog", "userXp", "tournament_points", "garageCog", "pvp_points")]

# ---------------------------------------------------------------- race modes, tracks, traffic, bots
# Race modes by the race origin names the code looks them up by; the icons keep the kinds' words.
MODES = [("CrowdRaces", "race", "Street race", "Уличная гонка", "Beat three rivals to the line", "Обгоните трёх соперников"),
         ("GhostRaces", "ghostrun", "Ghost run", "Гонка с призраком", "Beat the ghost of a rival", "Обгоните призрака соперника"),
         ("TimeTrials", "timestrial", "Time trial", "Гонка на время", "Finish before the time runs out", "Успейте до конца времени"),
         ("DragRacers", "drag", "Drag race", "Драг-рейсинг", "Shift at the right moment", "Переключайте передачи вовремя"),
         ("DragNRace", "dragnrace", "Drag'n'race", "Драг и гонка", "A drag start, then a race", "Драг-старт, затем гонка"),
         ("DriftTrains", "drift", "Drift", "Дрифт", "Score drift points", "Набирайте очки дрифта"),
         ("BrakeRaces", "startstop", "Brake race", "Тормозная гонка", "Stop closest to the line", "Остановитесь ближе к линии"),
         ("Donuts", "donut", "Donuts", "Пончики", "Spin donuts around the cones", "Крутите пончики вокруг конусов"),
         ("Eight", "eight", "Figure eight", "Восьмёрка", "Drive a figure eight", "Проедьте восьмёрку")]
for m, w, en, ru, *_ in MODES:
    text(f"race_mode_{m}", en, ru)
T["RaceModes"] = [{"id": m, "desc": text(f"race_mode_{w}_info", den, dru), "icon": f"mode_{w}",
                   "infoGraphics": f"mode_{w}_big"} for m, w, en, ru, den, dru in MODES]
# The race mode of a kind's word, for the tables that name kinds by word.
MODE_OF = {w: m for m, w, *_ in MODES}
TRACKS = [("docks", "Docks", "Доки", [1, 1, 1, 1, 1, 0], 38, 52, 2, 3),
          ("downtown", "Downtown", "Центр", [1, 1, 1, 0, 1, 1], 45, 60, 4, 4),
          ("highway", "Highway", "Шоссе", [1, 1, 1, 1, 1, 0], 30, 42, 1, 1),
          ("industrial", "Industrial zone", "Промзона", [1, 0, 1, 1, 0, 1], 40, 55, 3, 2),
          ("airfield", "Airfield", "Аэродром", [0, 0, 0, 1, 1, 0], 12, 20, 0, 0),
          ("mountain", "Mountain pass", "Горный перевал", [1, 1, 1, 0, 0, 1], 55, 75, 6, 7)]
T["Tracks"] = [{"id": tid, "scene": f"Track_{tid}", "road": f"road_{tid}", "reflectionProbes": f"probes_{tid}",
                "decor": f"decor_{tid}", "race": f[0], "ghostrun": f[1], "timestrial": f[2], "drag": f[3],
                "dragnrace": f[4], "drift": f[5], "picSmall": f"track_{tid}_small", "picBig": f"track_{tid}_big",
                "minTime": float(lo), "maxTime": float(hi), "driftPoints": 2000 + 300 * lt, "leftTurns": lt, "rightTurns": rt}
               for tid, en, ru, f, lo, hi, lt, rt in TRACKS]
for tid, en, ru, *_ in TRACKS:
    text(f"track_{tid}", en, ru)
T["Traffic"] = [{"id": f"traffic_{t}", "prefab": t} for t in ["sedan", "van", "truck", "bus", "taxi", "pickup"]]
BOT_NAMES = ["Viper", "Ghost", "Blaze", "Razor", "Nitro", "Shadow", "Storm", "Falcon", "Cobra", "Rocket", "Frost", "Drift"]
T["Bots"] = [{"id": f"bot_{i + 1:02d}", "name": n, "icon": f"avatar_{i % 8 + 1:02d}", "filename": f"bot_{i + 1:02d}"}
             for i, n in enumerate(BOT_NAMES)]
# The debug race's default rivals drive the first three bots' cars.
T["Bots"] += [dict(T["Bots"][k], id=f"bot_tutorial_{k + 1:03d}") for k in range(3)]
# The massive car-place test scene builds these six, each on its own look; the game's random
# rivals are never drawn from them (see ConfigurationsExtensions::RivalBots).
CAR_PLACE_BOTS = ["bot1_1", "bot1_2", "bot1_3", "bot1_4", "bot1_5", "bot_rnd_001"]
T["Bots"] += [{"id": b, "name": BOT_NAMES[k], "icon": f"avatar_{k % 8 + 1:02d}", "filename": b}
              for k, b in enumerate(CAR_PLACE_BOTS)]

# ---------------------------------------------------------------- events, series, career, tours
T["Challenge"] = []
for day in range(1, 5):
    for j, kind in enumerate(["donuts", "eight", "startstop"]):
        level = ['easy', 'normal', 'hard'][(day + j) % 3]
        # A brake race's target is its time limit in seconds; a donuts game's the donuts to make.
        target = {"easy": 6, "normal": 5, "hard": 4.5}[level] if kind == "startstop" else {"easy": 3, "normal": 4, "hard": 5}[level]
        T["Challenge"].append({"id": 10 * day + j, "day": day, "challengeType": f"{kind}:{target}",
                               "prize": [f"silver:{500 * day}", "crate-silver" if j < 2 else "crate-gold"]})
T["Tournament"] = [{"id": d, "day": d, "name": text(f"tournament_{d}", en, ru), "raceType": rt,
                    "carClass": cl, "carRarity": [], "carModels": [], "partRarity": ["common", "rare"], "partBrands": [],
                    "cogMin": scale(cmin), "cogMax": scale(cmax), "userLevel": 3 + d, "looseMax": 3,
                    "prizeSilver": [1000 * d, 2500 * d, 5000 * d], "prizeCardsAmount": [2, 4, 6],
                    "restartPrice": "gold:10", "enginePower": [150, 400], "nitroPower": [40, 90], "mass": [1200.0, 1500.0],
                    "traction": [0.8, 1.0], "gearbox": [0.3, 0.5], "control": [0.7, 0.9], "maxSpeed": [180, 300],
                    "nitroTimeMax": [3, 7], "nitroGeneration": [1.0, 1.5]}
                   for d, en, ru, rt, cl, cmin, cmax in [
                       (1, "Street cup", "Уличный кубок", "race", ["D", "C"], 0, 250),
                       (2, "Drag masters", "Мастера драга", "drag", ["C", "B"], 150, 350),
                       (3, "Clock runners", "Гонщики на время", "dragnrace", ["D", "C", "B"], 0, 400),
                       (4, "Tuner battle", "Битва тюнеров", "race", ["B"], 250, 450),
                       (5, "Drift kings", "Короли дрифта", "drag", ["B", "A"], 300, 550),
                       (6, "Super series", "Суперсерия", "dragnrace", ["A"], 400, 650),
                       (7, "Hyper night", "Гиперночь", "race", ["A", "S"], 450, 900)]]
# Every day also runs a cup open to every car and every player, so each player has a tournament.
T["Tournament"] += [{"id": 100 + d, "day": d, "name": text("tournament_open_cup", "Open cup", "Открытый кубок"),
                     "raceType": "race", "carClass": [], "carRarity": [], "carModels": [], "partRarity": ["common", "rare"],
                     "partBrands": [], "cogMin": 0, "cogMax": 0, "userLevel": 1, "looseMax": 3,
                     "prizeSilver": [500, 1200, 2500], "prizeCardsAmount": [1, 2, 3], "restartPrice": "gold:10",
                     "enginePower": [150, 400], "nitroPower": [40, 90], "mass": [1200.0, 1500.0], "traction": [0.8, 1.0],
                     "gearbox": [0.3, 0.5], "control": [0.7, 0.9], "maxSpeed": [180, 300], "nitroTimeMax": [3, 7],
                     "nitroGeneration": [1.0, 1.5]}
                    for d in range(1, 8)]
T["Championship"] = []
for d in range(1, 8):
    for slot in (1, 2):
        cls = CLASSES[(d + slot) % 5][0]
        T["Championship"].append({
            "id": 100 * d + slot, "slot": slot, "day": d, "img": f"champ_{d}_{slot}",
            "title": text(f"championship_{d}_{slot}", f"Daily championship {d}.{slot}", f"Чемпионат дня {d}.{slot}"),
            "titleColor": "FFD54F", "titleRaceType": f"race_mode_{MODE_OF[['race', 'timestrial', 'drag'][(d + slot) % 3]]}",
            # Slot 1 takes any car every day, so a first car always has an event; slot 2 keeps its class.
            "titleCarRarity": "", "titleCarClass": "championship_any_class" if slot == 1 else f"car_class_{cls}", "carClass": [] if slot == 1 else [cls], "carRarity": [],
            # Slot 2 admits only common and rare cards, so the card filter shows in play.
            "partRarity": [] if slot == 1 else ["common", "rare"], "partBrands": [], "carModels": [], "starsMin": 0,
            "cogMin": 0, "cogMax": 0 if slot == 1 else 1000,
            "prize_top1": ["championship_currency:500", "gold:100", "tournament_points:100"],
            "prize_top10": ["championship_currency:250", "gold:40", "tournament_points:60"],
            "prize_top25": ["championship_currency:120", "tournament_points:40"],
            "prize_top100": ["championship_currency:60", "tournament_points:25"],
            "prize_top500": ["championship_currency:30", "tournament_points:15"],
            "prize_top1000": ["championship_currency:10", "tournament_points:10"],
            "raceType": ["crowdrace", "dragnrace", "drag"][(d + slot) % 3], "track": TRACKS[(d + slot) % 4][0], "daytime": (d + slot) % 3,
            "trafficSet": ["all_lanes_00", "all_lanes_01"], "obstaclesSet": [""], "police": [], "startType": 0,
            "playerTrajectory": "lane_2", "startTime": 0.0})
# The day's lucky-chips boxes: one prize for each of the "event_lucky_chips_max_count" boxes, in
# opening order; `money` goes only into a box whose prize is a crate.
T["LuckyCars"] = [{"n": i + 1, "car": f"bp_{c}", "duration": 86400 * 3,
                   "prizes": [f"bp_{c}:10", "silver:500", "lucky_chip:2", f"bp_{c}:5", "key_for_crate:1", "silver:1000",
                              "crate_silver", f"bp_{c}:10", "gold:10", "lucky_chip:3", "crate_gold", f"bp_{c}:20"],
                   "money": ["silver:100", "silver:200", "silver:300"]} for i, c in enumerate(["rotary_7", "muscle_v8", "electra_x"])]
for key, en, ru in [
    ("lucky_chips_info", "Lucky chips", "Фишки удачи"), ("lucky_chips_progress", "{0} chips", "{0} фишек"),
    ("lucky_chips_timer", "new boxes in {0}", "новые ящики через {0}"),
    ("lucky_chips_day_finished", "all boxes open today", "все ящики на сегодня открыты"),
    ("lucky_chips_dialog_title", "Lucky boxes", "Ящики удачи"),
    ("lucky_chips_dialog_rules", "Each box of the day costs one chip more than the one before.",
     "Каждый следующий ящик дня стоит на одну фишку больше."),
    ("lucky_chips_buy_one", "Buy a chip", "Купить фишку"), ("lucky_chips_box_opened", "opened", "открыт"),
    ("lucky_chips_alert_amount_one", "{0} chip", "{0} фишка"), ("lucky_chips_alert_amount", "{0} chips", "{0} фишек"),
    ("lucky_chips_alert_buy", "for {0} gold", "за {0} золота"),
    ("wins_to_day_title", "Daily wins:", "Победы дня:"), ("wins_to_day_crate", "Daily crate", "Ящик дня"),
    ("chips_will_start", "Next crate in", "Следующий ящик через"),
    ("contracts_title", "Contracts", "Контракты"), ("contracts_back", "Back", "Назад"),
    ("contracts_loot_per_hour", "{0} per cog an hour", "{0} за рейтинг в час"),
    ("contracts_rate", "{0} an hour", "{0} в час"), ("contracts_sum", "earned {0}", "заработано {0}"),
    ("contracts_time_left", "left {0}", "осталось {0}"), ("contracts_cars", "Cars: {0}", "Машины: {0}"),
    ("contracts_start", "Start", "Начать"), ("contracts_change_cars", "Change cars", "Сменить машины"),
    ("contracts_take", "Take", "Забрать"), ("contracts_slots", "Cars on the contract:", "Машины на контракте:"),
    ("contracts_cars_to_pick", "Cars to pick:", "Машины на выбор:"), ("contracts_car_locked", "locked", "закрыта"),
    ("contracts_run", "Run", "Запустить"), ("contracts_update", "Update", "Обновить"),
]:
    text(key, en, ru)
T["TestDrive"] = [{"nWin": i + 1, "car": c, "prizeImg": f"testdrive_{c}", "prize": [f"bp_{c}:5", "silver:1000"],
                   "importantPrize": f"bp_{c}:10"} for i, c in enumerate(["sedan_turbo", "drift_king", "gt_berlinetta"])]
T["Donuts"] = [{"id": i + 1, "type": t, "nDonut": n, "sectorSpeed": s} for i, (t, n, s) in
               enumerate([("OnePoint", 3, 1.0), ("OnePoint", 5, 1.2), ("TwoPoints", 2, 1.1)])]
T["MonoSeries"] = [{"id": i + 1, "cog": [scale(c), scale(c + 50), scale(c + 100)], "raceType": rt, "prize": pr, "img": f"mono_{i + 1}",
                    "title": text(f"mono_series_{i + 1}", en, ru), "daytime": i % 3, "track": [TRACKS[i][0]],
                    "trafficSet": ["all_lanes_00"], "obstaclesSet": [""], "startType": 0,
                    "playerTrajectory": "lane_2" if rt == "dragnrace" else "lane_3", "playerStartTime": 0.0,
                    "rivalTrajectory": "lane_3" if rt == "dragnrace" else "lane_2", "rivalStartTime": 0.0,
                    "rivalReplay": {"drag": ["nitro_01", "nitro_02", "nitro_03"], "dragnrace": ["lane_3_race_01"]}.get(
                        rt, ["lane_2_to_all_00", "lane_2_to_all_01"])}
                   for i, (c, rt, pr, en, ru) in enumerate([(100, "crowdrace", "silver:3000", "Hatch heroes", "Герои хэтчбеков"),
                                                           (200, "drag", "key_for_crate:3", "Quarter mile", "Четверть мили"),
                                                           (300, "dragnrace", "gold:25", "Drag and dash", "Драг и рывок"),
                                                           (450, "crowdrace", "crate_magic", "Super\nsunday", "Супер\nвоскресенье")])]
# The mono series dialogs and the two prize tracks.
for key, eng, rus in [
    ("monoseries_race_description", "Beat the rival one on one to climb the ladder",
     "Обгоните соперника один на один, чтобы подняться по лестнице"),
    ("monoseries_car_selection_title", "Choose a car for the mono series", "Выберите машину для моносерии"),
    ("monoseries_car_list", "Car list", "Список машин"), ("monoseries_garage", "Garage", "Гараж"),
    ("monoseries_map", "Map", "Карта"),
    ("monoseries_cog_alert_title", "The car's cog is too low for this stage", "Рейтинг машины слишком низок для этого этапа"),
    ("path_to_glory_league_title", "League track", "Путь лиги"), ("path_to_glory_level_title", "Level track", "Путь уровней"),
    ("path_to_glory_league_button", "League track", "Путь лиги"), ("path_to_glory_level_button", "Level", "Уровень"),
    ("path_to_glory_you", "You", "Вы"), ("path_to_glory_buy_points", "Buy points", "Купить очки"),
    ("path_to_glory_home", "Home", "Домой"), ("path_to_glory_claim", "Claim", "Забрать"),
    ("path_to_glory_claim_second", "Claim second", "Забрать второй")]:
    text(key, eng, rus)
T["SeriesBots"] = [{"id": i + 1, **{f"rival{r}": [v for _ in range(4) for v in (0.8 + 0.05 * (i + r), 0.85 + 0.05 * (i + r))] + [1.0, 1.05]
                                    for r in (1, 2, 3)}} for i in range(5)]
T["SeriesMissions"] = [{"chapter": ch, "n": n, "racePrize": f"silver:{300 * ch * n}", "timestrialPrize": f"silver:{250 * ch * n}",
                        "dragPrize": f"silver:{280 * ch * n}", "driftPrize": f"carXP:{40 * ch * n}",
                        "donutsPrize": f"gold:{ch + n}"} for ch in range(1, 4) for n in range(1, 6)]
T["SeriesPrizePool"] = [{"index": i + 1, "prize": p} for i, p in enumerate(
    ["crate_silver", "key_for_crate:2", "crate_gold", "gold:25", "crate_magic"])]
# The first row is also the tutorial race: its rival, on the player's own car values times this,
# loses to a player who only answers the prompts (each prompted drift costs speed), and by more
# to one who also fires nitro.
TUTORIAL_RIVAL = 0.3
T["Career"] = []
for n in range(1, 21):
    track = TRACKS[(n - 1) % 4][0]
    cls_i = min(4, (n - 1) // 4)
    T["Career"].append({
        "number": n, "trackId": track, "timesOfDay": (n - 1) % 3, "trafficSet": ["all_lanes_01", "opposite_in_lanes_12"],
        "obstaclesSet": [""], "police": ["police", "0.5"] if n == 2 else [], "icon": f"career_{n}",
        "title": text(f"career_{n}_title", f"Career race {n}", f"Гонка карьеры {n}"),
        "goalText": text("career_goal_win", "Finish first", "Финишируйте первым"),
        "text": text(f"career_{n}_text", f"Race {n} of the city career", f"Гонка {n} городской карьеры"),
        "img": f"career_{n}", "techDemand": scale(CLASSES[cls_i][4] - 20), "price": 0, "isLimited": "", "startType": 0,
        "goal": ["place:1"], "winMoney": 500 + 150 * n, "winCarExp": 20 + 5 * n, "winPlayerExp": 30 + 10 * n,
        "loot": [f"silver:{200 * n}"] + (["key_for_crate:1"] if n % 5 == 0 else []),
        "playerTrajectory": "lane_2", "startTime": 0.0,
        "rival1": f"bot_{(n % 12) + 1:02d}", "rival1Trajectory": "lane_1", "rival1Params": [TUTORIAL_RIVAL if n == 1 else 0.9 + 0.01 * n, 1.0], "rival1Start": 0.0, "rival1Replay": "",
        "rival2": f"bot_{((n + 4) % 12) + 1:02d}" if n > 1 else "", "rival2Trajectory": "lane_3", "rival2Params": [0.92 + 0.01 * n, 1.0], "rival2Start": 0.1, "rival2Replay": "",
        "rival3": f"bot_{((n + 8) % 12) + 1:02d}" if n > 3 else "", "rival3Trajectory": "lane_4", "rival3Params": [0.95 + 0.01 * n, 1.0], "rival3Start": 0.2, "rival3Replay": ""})
T["TourChapters"] = [{"chapter": c, "title": text(f"tour_chapter_{c}", en, ru), "descr": text(f"tour_chapter_{c}_desc", den, dru),
                      "mainImage": f"tour_chapter_{c}"} for c, en, ru, den, dru in [
    (1, "Harbour nights", "Ночи в гавани", "Make a name at the docks", "Заработайте имя в доках"),
    (2, "City lights", "Огни города", "Take over downtown", "Покорите центр"),
    (3, "Mountain kings", "Короли гор", "Rule the mountain pass", "Покорите горный перевал")]]
T["Tour"] = []
TOUR_RIVALS = [1, 2, 3, 3, 1]  # rivals of missions 1 to 5 of every chapter, filled from rival 1
for ch in range(1, 4):
    for n in range(1, 6):
        rt = ["race", "drag", "timestrial", "race", "dragnrace"][n - 1]
        T["Tour"].append({
            "chapter": ch, "number": n, "trackId": [TRACKS[0][0], TRACKS[1][0], TRACKS[5][0]][ch - 1], "raceType": rt,
            "goal": ["place:1"], "startType": 0, "rewardFirstTime": f"silver:{1000 * ch * n}" if n < 5 else "crate_gold",
            "silver": 400 * ch + 100 * n, "xp": 40 * ch + 10 * n, "trafficSet": "all_lanes_02", "trafficLanesDensity": [0.2, 0.3, 0.3, 0.2],
            "nitroLanesAmount": 1, "prizesAmount": 3, "obstaclesSet": "", "obstaclesDensity": 0.0, "botTrigger": 0, "rivalsMode": 0,
            "playerTrajectory": "lane_2", "startTime": 0.0,
            **{f"rival{r}{k}": (v if r <= TOUR_RIVALS[n - 1] else "") for r in (1, 2, 3) for k, v in
               (("", f"bot_{(ch * 5 + n + 3 * r) % 12 + 1:02d}"), ("cog", str(scale(100 * ch + 20 * n + 10 * r))),
                ("Trajectory", f"lane_{r if r < 2 else r + 1}"), ("StartTime", str(round(0.005 * r, 3))),
                ("Replay", "auto"))},
            "raceTypeImg": f"mode_{rt}",
            # The picture of the cars at the start: the preset of the kind for the player and its rivals.
            "prerender": {"drag": f"DragRacers{TOUR_RIVALS[n - 1] + 1}",
                          "dragnrace": "DriftTrains2F"}.get(rt, f"CrowdRaces{TOUR_RIVALS[n - 1] + 1}"),
            "title": text(f"tour_{ch}_{n}_title", f"Mission {ch}-{n}", f"Миссия {ch}-{n}"),
            "desc": text(f"tour_{ch}_{n}_desc", f"Win mission {n} of chapter {ch}", f"Выиграйте миссию {n} главы {ch}")})
T["Interview"] = [{"Id": "rate_game", "Active": 1, "LocalizationKey": text("interview_rate_game", "Do you enjoy the game?", "Вам нравится игра?")},
                  {"Id": "favourite_mode", "Active": 0, "LocalizationKey": text("interview_favourite_mode", "Which race kind do you like most?", "Какой вид гонок вам нравится больше всего?")}]

# Vinyl packs the first-car screen offers: each a list of vinyl items, read from Configs/Vinyls/{name}.
VINYL_PACKS = {"pack_flame": ["vinyl_flame"], "pack_stripes": ["vinyl_stripes", "vinyl_star"]}

# ---------------------------------------------------------------- named constants
C = {
    "configurationVersion": 1, "nitroSkillStageUnlock": 2, "weightSkillStageUnlock": 3, "gripSkillStageUnlock": 2,
    "gearboxTimeStageUnlock": 4, "dayStartHour": 4, "championship_refresh_time": 0, "daily_crate_interval_h": 24,
    "goldForSilver": 100, "goldForCups": 10, "retry_race_price": 5, "advtAutopilotPerView": 1,
    "resourcesPackForAlertDialog": 3, "discountPackForAlertDialog": 10, "timeTasksAllCarsMaxCog": scale(5000),
    "skillLevelMax": 10, "common_card_first_time_max": 3, "rare_card_first_time_max": 2, "epic_card_first_time_max": 1,
    "legend_card_first_time_max": 1, "free_daily_crate_time": 24,
    "race_unlockLevel": 1, "ghostrun_unlockLevel": 3, "timestrial_unlockLevel": 2, "dragnrace_unlockLevel": 6,
    "drag_unlockLevel": 4, "drift_unlockLevel": 8, "startstop_unlockLevel": 5, "donut_unlockLevel": 7,
    "tournament_unlockLevel": 5, "race_unlockCups": 0, "ghostrun_unlockCups": 100, "timestrial_unlockCups": 50,
    "drag_unlockCups": 150, "dragnrace_unlockCups": 300, "market_lc_refresh_time": 6, "rewardForAd": 5,
    "quest_add_interval_h": 4, "quest_counter_max": 3, "event_lucky_chips_max_count": 12, "newCarsFromCratesPerDay": 1,
    "lockCardsUpgradeByUserXPlevel": 7, "unlockOnlineMatchMakingFromCups": 600, "hideControlHelpersFromCups": 300,
    "season_start_time": 0, "season_duration_weeks": 4, "crateStaticDiscountPersent": 30, "crateStaticDiscountTimeH": 2,
    "wipeGameClientVersion": 0, "premiumCupsMult": 2, "rivalsCogMaxPercent": 10, "rivalsCogMinPercent": 15,
    "bonusPrizeGold": 1, "bonusPrizeSilver": 10, "bonusPrizeChip": 1, "bonusPrizeCups": 5, "bonusPrizeXp": 3,
    "ads_per_day": 10, "currentSeasonNumber": 1, "maxVinylsCount": 20, "premiumDurationDays": 30,
    "healthPointRestorePrice": 2, "appSessionPauseTimeout": 300, "freeMarketItemTimeout": 24,
    "maxNumReplacementsCrateMissions": 3, "maxDoubleRewardLeaguePointsPerDay": 5, "raceLeagueCupsRecoveryTime": 30,
    "raceLeagueCupsRecoveryCount": 1, "raceLeagueCupsMaxAmount": 10, "extraCardsNum": 3, "extraCardsCommon": 3,
    "extraCardsRare": 2, "extraCardsEpic": 1, "extraCardMaxSum": 100, "interstitialAdsScreenNum": 4,
    "interstitialAdsRewardNumMinutes": 5, "interstitialAdsPaidNumMinutes": 15,
    "wheelWidthDefault": 1.0, "wheelRadiusDefault": 0.33, "glassAlphaDefault": 0.6, "rewardNitroRate": 1.5,
    "rewardDriftRate": 0.1, "carStartSlipMax": 0.25, "slalomNitroBonus": 0.2, "sponsoredRewardPerHour": 120.0,
    "dragMinigameAddon": 0.15, "carDriftRestoreNitroSpeedMax": 0.8, "gold_for_opening_per_min": 0.1,
    "cupsMultEasy": 0.5, "cupsMultNormal": 1.0, "cupsMultHard": 1.5, "fuelRegenTime": 600.0, "promoCarTimeMinutes": 30.0,
    "interstitialAdsEnabled": "true", "interstitialAdsPaidDowngradeGroupEnabled": "false",
    # Bar ranges "min,max" in the unit each bar draws: m/s for speed, milliseconds for the
    # gearbox and nitro times, the parameter's own factor otherwise.
    "params_acceleration": "0,20", "params_max_speed": "40,95",
    "params_nitro_acceleration": "0,30", "params_nitro_time": "2000,9000", "params_grip": "0.6,1.4",
    "params_gearbox": "150,600", "params_control": "0.5,1.3",
    "params_nitro_generation": "0,2", "params_collision": "0.8,1.4",
    "silver_for_gold1": "1000,10", "silver_for_gold2": "5500,50", "silver_for_gold3": "12000,100",
    "pvpGoldRate": "5,50,1000", "pvpSilverRate": "100,50,10000", "pvpWinLoosePoints": "30,10",
    "privatePolicyURL": "https://nightlane.example/privacy", "carNumberRegex": "[^A-Z0-9-]",
    "raceRegularRivalStats": "0.9, 1.05, 0.95, 1.05", "carStageColor": "9E9E9E,66BB6A,42A5F5,AB47BC,FFCA28",
    "autorace_chances": "7,10", "challenge_prize": "crate-silver", "challenge_wins_for_prize": "3",
    "league_rating_for_crown_crate": "100", "tutorial_wheels": "disk_001-Grey500-Chrome-default-17,disk_002-Black-Chrome-sport-18,disk_003-White-GoldChrome-sport-19",
    "tutorial_vinyls_packs": ",".join(VINYL_PACKS), "tutorial_body_colors": "Red,Blue,Yellow",
    "wins_to_day_for_crate": "5", "season_null_day": "01.01.2024", "tutorialCrateLoot": "bp_hatch_gt:10,silver:500",
    "tutorialCratePathToGloryPlayer": "silver:300,uc_engine_common_vortex:1,uc_nitro_common_vortex:1,uc_steering_common_kinetic:1",
    "tutorialCratePathToGloryCar": "silver:300,uc_engine_common_vortex:1,uc_nitro_common_vortex:1,uc_steering_rare_vortex:1",
    "ads_rewarded_video_reward": "gold:5", "crateMissionsType": "silver",
    "adsQuestRewards": ",".join(f"ads_quest_{i}" for i in range(1, len(ADS_QUEST) + 1)), "raceLeagueCupsWin": "10, 20, 30", "raceLeagueCupsLoose": "1, 3, 5",
    "restoreHourMorning": 6, "restoreHourEvening": 18,
}
T["Constants"] = [{"id": k, "value": str(v) if not isinstance(v, float) else repr(v)} for k, v in C.items()]

# ---------------------------------------------------------------- texts the game shows
for key, en, ru in [
    ("error_config_not_found", "Configuration entry not found: {0}", "В конфигурации не найдено: {0}"),
    ("error_read_file", "Cannot read the file {0}", "Не удаётся прочитать файл {0}"),
    ("error_save_file", "Cannot save the file {0}", "Не удаётся сохранить файл {0}"),
    ("error_delete_file", "Cannot delete the file {0}", "Не удаётся удалить файл {0}"),
    ("error_delete_folder", "Cannot delete the folder {0}", "Не удаётся удалить папку {0}"),
    ("error_unknown", "Something went wrong. The game will restart.", "Что-то пошло не так. Игра будет перезапущена."),
    ("error_info_screen", "Screen: {0}", "Экран: {0}"),
    ("ErrorServerTimeout", "The server does not answer. Try again later.", "Сервер не отвечает. Попробуйте позже."),
    ("ErrorClientIsOutdated", "Please update the game to keep playing.", "Обновите игру, чтобы продолжить."),
    ("ErrorConfigIsOutdated", "The game data has changed: the game loads it again.", "Данные игры изменились: игра загрузит их заново."),
    ("ErrorInternetDisabled", "No internet connection.", "Нет подключения к интернету."),
    ("ok", "OK", "ОК"), ("cancel", "Cancel", "Отмена"), ("loading", "Loading...", "Загрузка..."),
]:
    text(key, en, ru)
# The garage: rarities, the blueprint hint, the parameter rows, the fuel and repair dialogs.
for key, en, ru in [
    ("common", "Common", "Обычная"), ("rare", "Rare", "Редкая"), ("epic", "Epic", "Эпическая"),
    ("legend", "Legendary", "Легендарная"),
    ("can_find_in_league", "Found in league", "Встречается в лиге"),
    ("tech_level", "Tier {0}", "Уровень {0}"),
    ("param_acceleration", "Acceleration", "Разгон"), ("param_max_speed", "Top speed", "Макс. скорость"),
    ("param_gearbox", "Gear shift", "Переключение"), ("param_grip", "Grip", "Сцепление"),
    ("param_control", "Handling", "Управляемость"), ("param_nitro_acceleration", "Nitro boost", "Ускорение нитро"),
    ("param_nitro_generation", "Nitro refill", "Восполнение нитро"), ("param_nitro_time", "Nitro time", "Время нитро"),
    ("param_collision", "Toughness", "Прочность"),
    ("restore_fuel_title", "Fuel", "Топливо"), ("restore_fuel_one", "Buy one", "Купить одну"),
    ("restore_fuel_full", "Buy full", "Полный бак"),
    ("restore_health_title", "Repair", "Ремонт"), ("restore_health_repair", "Repair", "Починить"),
    ("stars_upgrade_desc", "Skills", "Навыки"),
    ("maximum_alert", "The car has all its stars", "У машины все звёзды"),
]:
    text(key, en, ru)
# The shell's bars, settings and time words.
for key, en, ru in [
    ("day", "d", "д"), ("hour", "h", "ч"), ("minute", "m", "м"), ("second", "s", "с"),
    ("series_season_timer", "Weekly series end in {0}d {1}h", "Недельные серии закончатся через {0}д {1}ч"),
    ("series_season_timer2", "Weekly series end in {0:00}:{1:00}", "Недельные серии закончатся через {0:00}:{1:00}"),
    ("nav_races", "Races", "Гонки"), ("nav_cars", "Cars", "Машины"), ("nav_market", "Market", "Магазин"),
    ("nav_missions", "Missions", "Задания"), ("nav_profile", "Profile", "Профиль"),
    ("top_return", "Back", "Назад"), ("top_home", "Home", "Домой"), ("top_leaders", "Leaders", "Лидеры"),
    ("top_cards", "Cards", "Карты"), ("top_path_to_glory", "Path to glory", "Путь к славе"),
    ("close", "Close", "Закрыть"),
    ("settings_title", "Settings", "Настройки"), ("settings_music", "Music", "Музыка"),
    ("settings_sounds", "Sounds", "Звуки"), ("settings_vibration", "Vibration", "Вибрация"),
    ("settings_30fps", "30 FPS", "30 кадров/с"), ("settings_language", "Language", "Язык"),
    ("settings_graphics", "Graphics", "Графика"), ("settings_quality_low", "Low", "Низкое"),
    ("settings_quality_mid", "Medium", "Среднее"), ("settings_quality_high", "High", "Высокое"),
    ("settings_quality_max", "Maximum", "Максимальное"), ("settings_quality_custom", "Custom", "Своё"),
    ("settings_car_quality", "Detailed cars", "Детальные машины"), ("settings_clouds", "Clouds", "Облака"),
    ("settings_car_shadow", "Car shadows", "Тени машин"), ("settings_car_lights", "Car lights", "Фары машин"),
    ("settings_fog_menu", "Fog in menus", "Туман в меню"), ("settings_fog_race", "Fog in races", "Туман в гонке"),
    ("settings_skidmarks", "Tyre marks", "Следы шин"), ("settings_smoke", "Smoke", "Дым"),
    ("settings_nitro", "Exhaust flames", "Пламя выхлопа"), ("settings_post_processing", "Post-processing", "Постобработка"),
    ("settings_resolution", "Resolution", "Разрешение"), ("settings_antialiasing", "Antialiasing", "Сглаживание"),
    ("settings_shadows", "Shadows", "Тени"), ("settings_shadows_off", "Off", "Выкл."),
    ("settings_shadows_hard", "Hard", "Жёсткие"), ("settings_shadows_soft", "Soft", "Мягкие"),
    ("settings_shadow_resolution", "Shadow detail", "Детали теней"), ("settings_shadow_distance", "Shadow distance", "Дальность теней"),
    ("settings_lod_bias", "Detail distance", "Дальность деталей"), ("settings_texture_quality", "Textures", "Текстуры"),
    ("settings_controls", "Controls", "Управление"), ("settings_choose_controls", "Change controls", "Сменить управление"),
    ("language_english", "English", "English"), ("language_russian", "Русский", "Русский"),
    ("car_control_touch_title", "Touch", "Касания"), ("car_control_buttons_title", "Buttons", "Кнопки"),
    ("car_control_accel_touch_title", "Tilt and touch", "Наклон и касания"),
    ("car_control_accel_buttons_title", "Tilt and buttons", "Наклон и кнопки"),
    ("car_control_joy_title", "Joystick", "Джойстик"), ("car_control_keyboard_title", "Keyboard", "Клавиатура"),
    ("change_gmt_title", "Time zone", "Часовой пояс"), ("change_gmt_apply", "Apply", "Применить"),
    ("invalid_nickname_message", "A nickname has 4 to 12 letters, digits, \"_\" or \"-\".",
     "Никнейм: от 4 до 12 латинских букв, цифр, «_» или «-»."),
    ("social_login_message", "Sign in to play this. Here the game signs in when started with --sign-in ACCOUNT.",
     "Чтобы играть в это, войдите в аккаунт. Здесь игра входит, если запустить её с --sign-in ACCOUNT."),
    ("social_login_message_game_center", "Sign in to Game Center to play this.",
     "Чтобы играть в это, войдите в Game Center."),
    ("avatar_alert_message", "This picture is not available yet.", "Эта картинка пока недоступна."),
    ("profile_sign_in", "Sign in", "Войти"), ("profile_sign_out", "Sign out", "Выйти"),
    ("profile_facebook_link", "Link Facebook", "Привязать Facebook"),
    ("profile_facebook_unlink", "Unlink Facebook", "Отвязать Facebook"),
    ("profile_nickname", "Nickname", "Никнейм"), ("profile_choose_flag", "Choose flag", "Выбрать флаг"),
    ("profile_privacy_policy", "Privacy policy", "Политика конфиденциальности"),
    ("profile_gift_code", "Gift code", "Подарочный код"), ("profile_time_zone", "Time zone", "Часовой пояс"),
    ("profile_replay_tutorial", "Replay tutorial race", "Повторить обучающую гонку"),
    ("profile_save_progress", "Save progress", "Сохранить прогресс"),
    ("profile_load_progress", "Load progress", "Загрузить прогресс"),
    ("profile_debug_tab", "Debug", "Отладка"),
    ("change_gmt_description", "The time zone decides when your day turns. It can be changed once every {0} days.",
     "Часовой пояс определяет, когда начинается ваш день. Его можно менять раз в {0} дней."),
    ("change_gmt_alert", "The time zone can be changed once every {0} days. Last change: {1}.",
     "Часовой пояс можно менять раз в {0} дней. Последнее изменение: {1}."),
]:
    text(key, en, ru)
# The first run: the car claim, the first-car screen, the privacy alert and the rate-us chain.
for key, en, ru in [
    ("new_car_claimed", "New car claimed!", "Новая машина получена!"),
    ("tap_to_garage", "Tap to continue", "Нажмите, чтобы продолжить"),
    ("first_claim_colors", "Body colour", "Цвет кузова"), ("first_claim_wheels", "Wheels", "Диски"),
    ("first_claim_vinyls", "Vinyls", "Винилы"), ("first_claim_no_vinyl", "No vinyl", "Без винила"),
    ("first_claim_wheel_set", "Set {0}", "Комплект {0}"),
    ("pack_flame", "Flame", "Пламя"), ("pack_stripes", "Stripes and star", "Полосы и звезда"),
    ("first_claim_prev_color", "Previous colour", "Предыдущий цвет"), ("first_claim_next_color", "Next colour", "Следующий цвет"),
    ("first_claim_prev_wheels", "Previous wheels", "Предыдущие диски"), ("first_claim_next_wheels", "Next wheels", "Следующие диски"),
    ("first_claim_prev_vinyl", "Previous vinyl", "Предыдущий винил"), ("first_claim_next_vinyl", "Next vinyl", "Следующий винил"),
    ("first_claim_prev_step", "Previous step", "Предыдущий шаг"), ("first_claim_next_step", "Next step", "Следующий шаг"),
    ("first_claim_race", "Race", "Гонка"),
    ("privacy_policy_title", "Privacy policy", "Политика конфиденциальности"),
    ("privacy_policy_text", "Please read and accept our privacy policy to play.",
     "Пожалуйста, прочитайте и примите нашу политику конфиденциальности."),
    ("privacy_policy_read", "Read", "Читать"),
    ("rate_us_hello_text", "Do you like the game?", "Вам нравится игра?"),
    ("rate_us_rate", "Rate", "Оценить"), ("rate_us_later", "Later", "Позже"),
    ("rate_us_dont_show", "Don't show again", "Больше не показывать"),
    ("rate_us_main_text", "Do you like playing?", "Вам нравится играть?"),
    ("rate_us_yes", "Yes", "Да"), ("rate_us_no", "No", "Нет"),
    ("rate_us_interview_title", "What could we do better?", "Что нам улучшить?"),
    ("rate_us_send", "Send", "Отправить"),
    ("rate_us_like_tnx_desc1", "Thank you, {0}!", "Спасибо, {0}!"),
    ("rate_us_like_tnx_desc2", "Your rating helps the game grow.", "Ваша оценка помогает игре."),
    ("rate_us_dislike_tnx_desc1", "Thank you, {0}!", "Спасибо, {0}!"),
    ("rate_us_dislike_tnx_desc2", "Your answers help us make the game better.", "Ваши ответы помогут нам сделать игру лучше."),
    # Each prompt names the race HUD's button that answers it as the button reads (in every
    # language), and in its "_key" form the key.
    ("tutorial_prompt_nitro", "Press nitro! (Nitro)", "Жмите нитро! (Nitro)"),
    ("tutorial_prompt_nitro_key", "Press nitro! (Space or Up)", "Жмите нитро! (Пробел или Вверх)"),
    ("tutorial_prompt_drift_left", "Drift to the left! (Drift left)", "Дрифт влево! (Drift left)"),
    ("tutorial_prompt_drift_left_key", "Drift to the left! (A)", "Дрифт влево! (A)"),
    ("tutorial_prompt_drift_right", "Drift to the right! (Drift right)", "Дрифт вправо! (Drift right)"),
    ("tutorial_prompt_drift_right_key", "Drift to the right! (D)", "Дрифт вправо! (D)"),
    ("tutorial_prompt_hold_right", "Steer right to hold the drift! (Right)", "Рулите вправо, чтобы держать дрифт! (Right)"),
    ("tutorial_prompt_hold_right_key", "Steer right to hold the drift! (Right arrow)",
     "Рулите вправо, чтобы держать дрифт! (Стрелка вправо)"),
    ("tutorial_prompt_hold_left", "Steer left to hold the drift! (Left)", "Рулите влево, чтобы держать дрифт! (Left)"),
    ("tutorial_prompt_hold_left_key", "Steer left to hold the drift! (Left arrow)",
     "Рулите влево, чтобы держать дрифт! (Стрелка влево)"),
    ("tutorial_prompt_zigzag_right", "Zig-zag: steer right! (Right)", "Зигзаг: рулите вправо! (Right)"),
    ("tutorial_prompt_zigzag_right_key", "Zig-zag: steer right! (Right arrow)", "Зигзаг: рулите вправо! (Стрелка вправо)"),
    ("tutorial_prompt_turn_left", "Steer left! (Left)", "Рулите влево! (Left)"),
    ("tutorial_prompt_turn_left_key", "Steer left! (Left arrow)", "Рулите влево! (Стрелка влево)"),
    ("tutorial_prompt_turn_right", "Steer right! (Right)", "Рулите вправо! (Right)"),
    ("tutorial_prompt_turn_right_key", "Steer right! (Right arrow)", "Рулите вправо! (Стрелка вправо)"),
    ("tutorial_prompt_race", "Tap to race on", "Нажмите, чтобы ехать дальше"),
    ("tutorial_prompt_race_key", "Press any key to race on", "Нажмите любую клавишу, чтобы ехать дальше"),
]:
    text(key, en, ru)

# The scripted menu tutorials: the targets by their action, Skip, and one hint per overlay.
for key, en, ru in [
    ("tutorial_skip", "Skip", "Пропустить"),
    ("tutorial_target_open_crate", "Open the crate", "Открыть ящик"), ("tutorial_target_car_list", "Car list", "Машины"),
    ("tutorial_target_garage", "Garage", "Гараж"), ("tutorial_target_style", "Style", "Стиль"),
    ("tutorial_target_slot_1", "Slot 1", "Слот 1"), ("tutorial_target_slot_2", "Slot 2", "Слот 2"),
    ("tutorial_target_slot_3", "Slot 3", "Слот 3"), ("tutorial_target_slot_5", "Slot 5", "Слот 5"),
    ("tutorial_target_install", "Install", "Установить"), ("tutorial_target_upgrade", "Upgrade", "Улучшить"),
    ("tutorial_target_card", "Card", "Карта"), ("tutorial_target_path_to_glory", "Path to glory", "Путь к славе"),
    ("tutorial_target_claim", "Claim", "Забрать"), ("tutorial_target_market", "Market", "Магазин"),
    ("tutorial_target_free_crate", "Free crate", "Бесплатный ящик"), ("tutorial_target_open", "Open", "Открыть"),
    ("tutorial_target_race", "Race", "Гонка"), ("tutorial_target_start", "Start", "Старт"),
    ("tutorial_target_race_settings", "Race settings", "Настройки гонки"), ("tutorial_target_ok", "OK", "OK"),
    ("tutorial_target_close", "Close", "Закрыть"), ("tutorial_target_map", "Map", "Карта"),
    ("tutorial_target_career", "Career", "Карьера"),
    ("tutorial_hint_TutorialOpenCrate_canvas01", "Your first crate is waiting: open it.", "Ваш первый ящик ждёт: откройте его."),
    ("tutorial_hint_TutorialMapToCarlist_canvas01", "Open the car list to use your new cards.",
     "Откройте список машин, чтобы применить новые карты."),
    ("tutorial_hint_TutorialCarlistToGarage_canvas01", "Take your car to the garage.", "Отвезите машину в гараж."),
    ("tutorial_hint_TutorialMapToGarage_canvas01", "Your car is ready for a new look: go to the garage.",
     "Машина готова к новому облику: зайдите в гараж."),
    ("tutorial_hint_TutorialGarageToInstallParts_canvas01", "Open the upgrade cards of your car.",
     "Откройте карты улучшений машины."),
    ("tutorial_hint_TutorialGarageToStyle_canvas01", "Give your car a style of its own.", "Придайте машине свой стиль."),
    ("tutorial_hint_TutorialStyleEditor_canvas01", "Here you paint your car, fit parts, wheels and vinyls.",
     "Здесь вы красите машину, ставите детали, диски и винилы."),
    ("tutorial_hint_TutorialPartsInstall_canvasSlot01", "Choose the engine slot: the engine cards you win go here.",
     "Выберите слот двигателя: сюда ставятся выигранные карты двигателя."),
    ("tutorial_hint_TutorialPartsInstall_canvasSlot02", "Choose the nitro slot.", "Выберите слот нитро."),
    ("tutorial_hint_TutorialPartsInstall_canvasSlot03", "Choose the steering slot.", "Выберите слот рулевого управления."),
    ("tutorial_hint_TutorialPartsInstall_canvasClickInstall", "Install a card of this slot, if you hold one.",
     "Установите карту этого слота, если она у вас есть."),
    ("tutorial_hint_TutorialPartsInstall_canvasClose", "Well done! Back to the map for a race.",
     "Отлично! Возвращайтесь на карту к гонке."),
    ("tutorial_hint_TutorialPartsUpgrade_canvasSlot01", "Choose the engine slot.", "Выберите слот двигателя."),
    ("tutorial_hint_TutorialPartsUpgrade_canvasSlot02", "Choose the nitro slot.", "Выберите слот нитро."),
    ("tutorial_hint_TutorialPartsUpgrade_canvasSlot03", "Choose the steering slot.", "Выберите слот рулевого управления."),
    ("tutorial_hint_TutorialPartsUpgrade_canvasOpenDialog", "Open the card to upgrade it.", "Откройте карту, чтобы улучшить её."),
    ("tutorial_hint_TutorialPartsUpgrade_canvasUpgrade", "Raise the card's level.", "Повысьте уровень карты."),
    ("tutorial_hint_TutorialPartsUpgrade_canvasParametersInfo", "Your car got faster. Close the card.",
     "Машина стала быстрее. Закройте карту."),
    ("tutorial_hint_TutorialPartsUpgrade_canvasClose", "Back to the map.", "Назад на карту."),
    ("tutorial_hint_TutorialCombo_canvasSlot01", "Choose the gearbox slot.", "Выберите слот коробки передач."),
    ("tutorial_hint_TutorialCombo_canvasSelectPart", "Pick a card from your inventory.", "Выберите карту из инвентаря."),
    ("tutorial_hint_TutorialCombo_canvasInstall", "Install it.", "Установите её."),
    ("tutorial_hint_TutorialCombo_canvasClose", "Cards of one set make a combo. Back to the map.",
     "Карты одного набора дают комбо. Назад на карту."),
    ("tutorial_hint_TutorialMarketFreeCrate_canvasButtonMarket", "The market has a free crate for you.",
     "В магазине вас ждёт бесплатный ящик."),
    ("tutorial_hint_TutorialMarketFreeCrate_canvasButtonCrate", "Take the free crate.", "Возьмите бесплатный ящик."),
    ("tutorial_hint_TutorialMarketFreeCrate_canvasButtonOpen", "Open it.", "Откройте его."),
    ("tutorial_hint_TutorialMarketFreeCrate_canvasClose", "Done! Close the market.", "Готово! Закройте магазин."),
    ("tutorial_hint_TutorialMarketFreeCrate_canvasCloseNoCrate",
     "No crate this time: the free crate is still yours to take in the market. Close the market.",
     "Ящик не пришёл: бесплатный ящик всё ещё ждёт вас в магазине. Закройте магазин."),
    ("tutorial_hint_TutorialPathToGloryPlayer_canvasNewLevel", "You reached a new level!", "Вы достигли нового уровня!"),
    ("tutorial_hint_TutorialPathToGloryPlayer_canvasLevelPrizes", "Every level brings prizes.", "Каждый уровень приносит призы."),
    ("tutorial_hint_TutorialPathToGloryPlayer_canvasButtonPath", "Your path to glory holds prizes for you.",
     "На вашем пути к славе вас ждут призы."),
    ("tutorial_hint_TutorialPathToGloryPlayer_canvasButtonPrize", "Each level you reach has its prize to claim here.",
     "Здесь забирают приз каждого достигнутого уровня."),
    ("tutorial_hint_TutorialPathToGloryPlayer_canvasClose", "More prizes come as you race.",
     "Новые призы придут с гонками."),
    ("tutorial_hint_TutorialPathToGloryPlayer_canvasReturnToMap", "Back to the map.", "Назад на карту."),
    ("tutorial_hint_TutorialPathToGloryCar_canvasButtonPath", "Your car earns ranks as it races.",
     "Машина получает ранги за гонки."),
    ("tutorial_hint_TutorialPathToGloryCar_canvasButtonPrize", "Claim the reward of its first rank.",
     "Заберите награду за первый ранг."),
    ("tutorial_hint_TutorialPathToGloryCar_canvasClose", "Close the ranks.", "Закройте ранги."),
    ("tutorial_hint_TutorialSecondRace_canvasButtonRace", "Time for the next race.", "Пора на следующую гонку."),
    ("tutorial_hint_TutorialSecondRace_canvasButtonStart", "Start the race.", "Начните гонку."),
    ("tutorial_hint_TutorialSecondRace_canvasButtonSettingsRace", "Choose your race.", "Выберите гонку."),
    ("tutorial_hint_TutorialSecondRace_canvasButtonSettingsStart", "Start the race.", "Начните гонку."),
    ("tutorial_hint_MapTutorial__01", "The market sells blueprints and crates.", "В магазине есть чертежи и ящики."),
    ("tutorial_hint_MapTutorial__02", "Open a crate.", "Откройте ящик."),
    ("tutorial_hint_MapTutorial__03", "Your cars are in the car list.", "Ваши машины в списке машин."),
    ("tutorial_hint_MapTutorial__04", "Claim a free car.", "Получите бесплатную машину."),
    ("tutorial_hint_MapTutorial2__01", "This is the map.", "Это карта."),
    ("tutorial_hint_MapTutorial2__02", "The career leads you from race to race.", "Карьера ведёт от гонки к гонке."),
    ("tutorial_hint_MapTutorial2__03", "Start a race.", "Начните гонку."),
]:
    text(key, en, ru)

# The map hub and the series race loading panels.
for key, en, ru in [
    ("season_title", "Season {0}", "Сезон {0}"),
    # The season tops, their rewards and the new-season notice.
    ("top", "Top", "Топ"), ("championship_result", "Results", "Результаты"), ("place", "Place", "Место"),
    ("leaders_league_points", "League points", "Очки лиги"), ("leaders_cars", "Best car", "Лучшая машина"),
    ("leaders_exp", "Experience", "Опыт"), ("leaders_tournament", "Tournament points", "Очки турниров"),
    ("leaders_garage_cog", "Garage", "Гараж"), ("leaders_pvp", "PvP", "PvP"),
    ("leaders_car", "Car", "Машина"), ("leaders_me", "Me", "Я"), ("leaders_map", "Map", "Карта"),
    ("leaders_prev_season", "Previous season", "Предыдущий сезон"), ("leaders_next_season", "Next season", "Следующий сезон"),
    ("leaders_debug_complete", "Debug: finish the season", "Отладка: завершить сезон"),
    ("new_season_title", "A new season has begun", "Начался новый сезон"),
    ("new_season_text", "Your prizes of the last season are waiting in the leader board.",
     "Ваши призы прошлого сезона ждут в таблице лидеров."),
    ("new_season_next", "Next", "Далее"),
    # The daily championship.
    ("tournament_over", "The championship day is over", "День чемпионата окончен"),
    ("season_timer", "Season ends in {0}", "Сезон закончится через {0}"),
    ("new_championship_title", "The championship day is over", "День чемпионата окончен"),
    ("new_championship_text", "Your results of the last day are waiting: collect your prizes.",
     "Ваши результаты прошлого дня ждут: заберите призы."),
    ("new_championship_next", "Next", "Далее"),
    ("championship_leaders_board", "Leader board", "Таблица лидеров"), ("championship_points", "Points {0}", "Очки {0}"),
    ("championship_find_car", "Find car", "Найти машину"), ("championship_can_start", "Ready to race", "Можно ехать"),
    ("championship_locked", "No car fits", "Нет подходящей машины"), ("championship_complete", "Results waiting", "Ждут результаты"),
    ("championship_all_cards", "All cards", "Все карты"), ("championship_cards", "Cards:", "Карты:"),
    ("championship_body_all", "All bodies", "Все кузова"), ("championship_body_coupe", "Coupe", "Купе"),
    ("championship_body_sedan", "Sedan", "Седан"), ("championship_body_crossover", "Crossover", "Кроссовер"),
    ("championship_body_suv", "SUV", "Внедорожник"), ("championship_next", "Next", "Далее"),
    ("championship_next_all", "Next (all cars)", "Далее (все машины)"), ("championship_level", "Lv {0}", "Ур. {0}"),
    ("championship_any_class", "Any car", "Любая машина"), ("tournament_points", "Tournament points", "Очки турниров"),
    ("championship_currency", "Championship coins", "Монеты чемпионата"),
    # The entry chain: car selection, preparation, card selection and the result.
    ("championship_race_description", "Daily championship run", "Заезд чемпионата дня"),
    ("championship_car_selection_title", "Choose a car", "Выберите машину"),
    ("championship_no_cars", "None of your cars fits this event, and no car to find either",
     "Ни одна машина не подходит к этому событию"),
    ("championship_car_stars", "stars {0}", "звёзд {0}"), ("championship_car_not_owned", "not owned", "нет в гараже"),
    ("championship_car_selected", "selected", "выбрано"), ("championship_cars_owned", "Your cars", "Ваши машины"),
    ("championship_cars_others", "Other cars", "Другие машины"), ("championship_cars_refresh", "Refresh", "Обновить"),
    ("championship_car_prepare_title", "Prepare the car", "Подготовка машины"),
    ("pvp_car_prepare_title", "Prepare the car for the duel", "Подготовка машины к дуэли"), ("pvp_stake", "Stake", "Ставка"),
    ("championship_start", "Start", "Старт"),
    ("championship_cannot_start", "The car's COG is outside the event's bounds: change its cards",
     "COG машины вне границ события: смените карты"),
    ("pvp_cannot_start", "The car's COG is above the rival's: change its cards", "COG машины выше, чем у соперника: смените карты"),
    ("card_slot_empty", "empty", "пусто"), ("card_slot_can_install", "cards to install", "есть карты"),
    ("card_installed", "installed", "установлена"), ("card_install", "Install", "Установить"),
    ("card_uninstall", "Uninstall", "Снять"), ("card_info", "Card", "Карта"), ("card_upgrade", "Upgrade", "Улучшить"),
    ("championship_result_title", "Championship run", "Заезд чемпионата"),
    ("championship_result_faster", "Faster than your last run", "Быстрее прошлого заезда"),
    ("championship_result_slower", "Slower than your last run", "Медленнее прошлого заезда"),
    ("championship_retry", "Retry", "Ещё раз"),
    ("showcase_prev", "Prev", "Пред."), ("showcase_next", "Next", "След."),
    ("level", "level", "уровень"), ("online_rank", "cups", "кубков"), ("car_list", "cars", "машин"),
    ("sponsored_finish", "Finish races", "Финишируйте в гонках"), ("sponsored_drift", "Drift metres", "Метры дрифта"),
    ("sponsored_nitro", "Seconds of nitro", "Секунды нитро"),
    ("sponsored_no_collision", "Races without damage", "Гонки без повреждений"),
    ("sponsored_win", "Win races", "Выиграйте гонки"), ("sponsored_win_in_a_row", "Wins in a row", "Победы подряд"),
    ("season_timer", "Season ends in {0}", "Сезон закончится через {0}"),
    ("tournament_will_end", "Ends in", "Закончится через"), ("tournament_will_start", "Starts in", "Начнётся через"),
    ("tournament_over", "Over", "Завершён"),
    ("tournament_title", "Tournament", "Турнир"),
    ("tournament_race_description", "Win races to raise the crate; stop to open it", "Побеждайте, чтобы растить ящик; остановитесь, чтобы открыть его"),
    ("tournament_lose", "Losses", "Поражения"),
    ("tournament_free_car_alert", "You have no car this tournament admits", "У вас нет машины, допущенной к турниру"),
    ("tournament_losing_alert", "Too many losses: stop to take the crate", "Слишком много поражений: остановитесь и заберите ящик"),
    ("tournament_timer_alert", "Next ticket in {0}", "Следующий билет через {0}"),
    ("tournament_prev_day", "Previous day", "Предыдущий день"), ("tournament_next_day", "Next day", "Следующий день"),
    ("tournament_start", "Start", "Старт"), ("tournament_next_race", "Next race", "Следующая гонка"),
    ("tournament_stop", "Stop", "Стоп"), ("tournament_started", "running", "идёт"),
    ("tournament_start_notice", "This tournament has not started yet", "Этот турнир ещё не начался"),
    ("tournament_cog_outside", "The COG is outside the tournament's limits", "COG вне пределов турнира"),
    ("tournament_ticket_alert_title", "No tournament ticket", "Нет турнирного билета"),
    ("tournament_speed_up", "Speed up", "Ускорить"),
    ("race", "Race", "Гонка"), ("drag", "Drag", "Драг"), ("dragnrace", "Drag and race", "Драг и гонка"),
    ("crowd_racers", "Crowd racers", "Гонка в толпе"), ("drag_racers", "Drag racers", "Драг-рейсинг"),
    ("drift_trains", "Drift trains", "Дрифт"), ("timetrials", "Time trials", "Гонка на время"),
    ("ghost_run", "Ghost run", "Гонка с призраком"), ("drag_and_race", "Drag and race", "Драг и гонка"),
    ("race_kind_locked", "{0} (locked)", "{0} (закрыта)"),
    ("raceTypeRandom", "Random", "Случайная"), ("raceComlexityAdaptive", "Adaptive", "Адаптивная"),
    ("easy", "Easy", "Легко"), ("medium", "Medium", "Средне"), ("hard", "Hard", "Сложно"),
    ("drag_racers_goal", "Shift at the right moment and reach the line first",
     "Переключайте передачи вовремя и придите первым"),
    ("tournaments", "Tournaments", "Турниры"), ("monoseries_title", "Mono series", "Моносерия"),
    ("pvp_title", "PvP", "PvP"),
    ("race_goal_finish_first", "Finish first", "Придите первым"),
    ("race_goal_finish_first_desc", "Beat every rival to the line", "Обгоните всех соперников до финиша"),
    ("race_goal_in_time", "Finish in {0}", "Финишируйте за {0}"),
    ("race_goal_in_time_desc", "Reach the line before the time runs out", "Доберитесь до финиша, пока не вышло время"),
    ("tip_1", "Tip: nitro is strongest on a straight", "Совет: нитро сильнее всего на прямой"),
    ("tip_2", "Tip: every win makes the next rivals stronger", "Совет: каждая победа делает соперников сильнее"),
    ("tip_3", "Tip: upgrade cards raise your car's cog", "Совет: карты улучшений повышают рейтинг машины"),
    ("tip_4", "Tip: traffic costs speed; keep to a free lane", "Совет: трафик отнимает скорость; держитесь свободной полосы"),
    ("tip_5", "Tip: cups move you up the leagues", "Совет: кубки поднимают вас по лигам"),
]:
    text(key, en, ru)

# The race screen's dialogs.
for key, en, ru in [
    ("pause_title", "Pause", "Пауза"), ("pause_resume", "Resume", "Продолжить"), ("pause_leave", "Leave", "Выйти"),
    ("race_settings_title", "Race settings", "Настройки гонок"), ("race_settings_chosen", "(chosen)", "(выбрано)"),
    ("race_settings_leagues", "Leagues", "Лиги"), ("race_settings_type", "Race type", "Тип гонки"),
    ("race_type_auto", "Any", "Любой"), ("race_type_crowd", "Race", "Гонка"), ("race_type_ghost", "Ghost", "Призрак"),
    ("race_type_time_trial", "Time trial", "На время"), ("race_type_drag", "Drag", "Драг"),
    ("race_type_mass_start", "Mass start", "Массовый старт"),
    ("raceAutoTypeDescr", "A different kind of race each time.", "Каждый раз другой вид гонки."),
    ("race_settings_complexity", "Difficulty", "Сложность"), ("race_settings_cups", "Cups for a win:", "Кубков за победу:"),
    ("complexity_auto", "Adaptive", "Адаптивная"), ("complexity_very_easy", "Very easy", "Очень легко"),
    ("complexity_normal", "Normal", "Нормально"), ("complexity_hard", "Hard", "Сложно"),
    ("race_settings_premium_cups", "Premium cups multiplier:", "Множитель кубков премиума:"),
    ("race_settings_confirm", "Confirm", "Подтвердить"), ("race_settings_start", "Start race", "Начать гонку"),
    ("race_quick", "Race", "Гонка"), ("race_jammer", "Jammer", "Глушилка"), ("race_gear", "Gear", "Передача"),
    ("race_speed", "km/h", "км/ч"), ("race_revs", "Revs", "Обороты"), ("race_camera", "Camera", "Камера"),
    ("race_nitro", "Nitro", "Нитро"), ("race_super_nitro", "SUPER", "СУПЕР"),
    ("race_place_format", "Place {0}", "Место {0}"), ("race_gap_format", "Gap {0} m", "Разрыв {0} м"),
    ("race_progress_format", "Progress {0}%", "Пройдено {0}%"), ("race_time_format", "Time {0}", "Время {0}"),
    ("race_time_left_format", "Time left {0}", "Осталось {0}"), ("race_speed_ms_format", "Speed {0}", "Скорость {0}"),
    ("race_lane_format", "Lane {0}", "Полоса {0}"), ("race_shift_sector", "Shift:", "Переключение:"),
    ("race_shift_up", "Gear up", "Передача вверх"), ("race_shift_down", "Gear down", "Передача вниз"),
    ("race_result_win", "You won!", "Вы победили!"), ("race_result_lose", "You lost.", "Вы проиграли."),
    ("race_result_left", "You left the race.", "Вы покинули гонку."), ("race_result_place", "Place {0}.", "Место {0}."),
    ("race_result_time", "Time {0} s.", "Время {0} с."),
    ("sec", " s", " с"), ("meters", " m", " м"), ("nitro", "Nitro", "Нитро"), ("drift_trains", "Drift", "Дрифт"),
    ("skill_nitro_name", "Nitro", "Нитро"), ("time_tasks_durability", "Time", "Время"), ("silver", "Silver", "Серебро"),
    ("time_tasks_requirement", "Requirement", "Требуется"), ("time_task_default", "TASK", "ЗАДАНИЕ"),
    ("time_slots_tasks_select_cars_title", "Fill every slot with a car", "Заполните все места машинами"),
    ("sponsored_timer", "Paid for {0}", "Оплачено за {0}"), ("sponsored_title", "Sponsors", "Спонсоры"),
    ("sponsored_total", "Total", "Всего"), ("sponsored_tier", "Tier {0}", "Уровень {0}"),
    ("carXP", "Car experience", "Опыт машины"),
    ("quest_missions_title", "Missions", "Задания"), ("time_tasks_title", "Car jobs", "Работа для машин"),
    ("achievements_title", "Achievements", "Достижения"), ("time_tasks_select_cars", "Select cars", "Выбрать машины"),
    ("time_tasks_collect", "Collect", "Забрать"), ("time_tasks_start", "Start", "Старт"),
    ("achievements_obtain", "Obtain", "Получить"), ("sponsors", "Sponsors", "Спонсоры"),
    ("gold", "Gold", "Золото"), ("xp", "XP", "Опыт"), ("league_rating_points", "Cups", "Кубки"),
    ("chips", "Chips", "Фишки"), ("slalom_race_message", "Slalom", "Слалом"), ("race_result_nitro", "nitro", "нитро"),
    ("race_goal_finish_first", "Finish first", "Финишируйте первым"), ("race_goal_finish_first_progress", "Finish first", "Первое место"),
    ("race_goal_in_time", "Finish within {0} s", "Финишируйте за {0} с"), ("race_goal_in_time_progress", "Time left", "Осталось времени"),
    ("race_goal_slalom", "Pass the slalom gates", "Пройдите ворота слалома"), ("race_goal_slalom_progress", "Gates", "Ворота"),
    ("race_goal_checkpoints", "Collect the checkpoints", "Соберите контрольные точки"),
    ("race_goal_checkpoints_progress", "Checkpoints", "Контрольные точки"),
    ("race_goal_damage", "Finish without crashing", "Финишируйте без аварий"), ("race_goal_damage_progress", "Hits left", "Осталось ударов"),
    ("race_goal_destroy_rivals", "Knock out the rivals", "Выбейте соперников"), ("race_goal_destroy_rivals_progress", "Knocked out", "Выбито"),
    ("race_goal_parrot", "Follow the leader", "Следуйте за лидером"), ("race_goal_parrot_progress", "Follow the leader", "За лидером"),
    ("race_goal_drift", "Score {0} drift points", "Наберите {0} очков дрифта"), ("race_goal_drift_progress", "Drift points", "Очки дрифта"),
    ("race_goal_drift_meters_cont", "Drift {0}% of the track in one go", "Проедьте в заносе {0}% трассы без перерыва"),
    ("race_goal_drift_meters_cont_progress", "Unbroken drift", "Непрерывный занос"),
    ("race_goal_drift_zig_zag", "Make {0} zig-zags", "Сделайте {0} зигзагов"), ("race_goal_drift_zig_zag_progress", "Zig-zags", "Зигзаги"),
    ("race_goal_drift_meters_total", "Drift {0}% of the track", "Проедьте в заносе {0}% трассы"),
    ("race_goal_drift_meters_total_progress", "Drift", "Занос"),
    ("race_steer_left", "Left", "Влево"), ("race_steer_right", "Right", "Вправо"),
    ("race_drift_left", "Drift left", "Занос влево"), ("race_drift_right", "Drift right", "Занос вправо"),
    ("race_result_title_fail", "Race lost", "Гонка проиграна"), ("race_result_next", "Next", "Далее"),
    ("race_result_retry", "Retry", "Ещё раз"), ("race_result_garage", "Garage", "Гараж"),
    ("race_result_next_race", "Next race", "Следующая гонка"), ("race_result_return", "Return", "Вернуться"),
    ("race_result_continue", "Continue", "Продолжить"), ("race_result_can_upgrade", "Your car can be improved", "Машину можно улучшить"),
    ("race_result_cups_pool", "League cups to win", "Кубки лиги в запасе"),
    ("race_rewards_slots_full", "All crate slots are taken", "Все слоты ящиков заняты"),
    ("exchange", "Exchange", "Обменять"), ("to_market", "Market", "Магазин"), ("fuel", "Fuel", "Топливо"),
    ("alert_silver_title", "Not enough silver", "Недостаточно серебра"),
    ("alert_silver_price", "Buy it for", "Купить за"),
    ("alert_gold_title", "Not enough gold", "Недостаточно золота"),
    ("ads_watch_video", "Video", "Видео"), ("pts", "pts", "очк."), ("m", "m", "м"), ("z", "z", "з"),
    ("retry_alert_description", "Retry and keep your {0} wins", "Повторите и сохраните {0} побед"),
    ("race_league_cups_info_panel_timer_label", "{0} in {1}", "{0} через {1}"),
    ("time_unit_day", "d", "д"), ("time_unit_hour", "h", "ч"), ("time_unit_minute", " min", " мин"), ("time_unit_second", " s", " с"),
]:
    text(key, en, ru)
# Advertisements, the rewarded-video dialog and the local notifications of the seven channels.
for key, en, ru in [
    ("hub_free_gold", "Free gold", "Бесплатное золото"),
    ("ads_rewarded_video_title", "Watch a video for a reward", "Посмотрите видео за награду"),
    ("ads_attempt_hint", "Videos today: {0}/{1}", "Видео сегодня: {0}/{1}"), ("ads_watch", "Watch", "Смотреть"),
    ("ads_loading_text", "The video is loading...", "Видео загружается..."),
    ("ads_error_text", "No video can be shown right now. Try again later.", "Сейчас видео показать нельзя. Попробуйте позже."),
    ("notif_title_crate_opened", "{0} is open!", "{0} открыт!"),
    ("notif_message_crate_opened", "Come and see what is inside.", "Заходите посмотреть, что внутри."),
    ("notif_title_tournament_reward", "Championship rewards", "Награды чемпионата"),
    ("notif_message_tournament_reward", "The daily championship is over: collect your reward.", "Ежедневный чемпионат завершён: заберите награду."),
    ("notif_title_season_reward", "Season rewards", "Награды сезона"),
    ("notif_message_season_reward", "The season is over: collect your reward.", "Сезон завершён: заберите награду."),
    ("notif_title_lucky_car_new", "A new lucky car", "Новая счастливая машина"),
    ("notif_message_lucky_car_new", "Today's lucky car is waiting for you.", "Сегодняшняя счастливая машина ждёт вас."),
    ("notif_title_ads_free_crate", "A free item in the market", "Бесплатный товар в магазине"),
    ("notif_message_ads_free_crate", "The market has a free item for you.", "В магазине вас ждёт бесплатный товар."),
    ("notif_title_ads_quest", "New video rewards", "Новые награды за видео"),
    ("notif_message_ads_quest", "Watch videos for new rewards today.", "Смотрите видео за новые награды сегодня."),
    ("notif_title_race_league_cup", "League cups refilled", "Кубки лиги восполнены"),
    ("notif_message_race_league_cup", "Your league cups are full again: time to race!", "Кубки лиги снова полны: пора в гонку!"),
]:
    text(key, en, ru)
# The racing tour, the series prize ladder and the autorace.
for key, en, ru in [
    ("racing_tour", "Racing tour", "Гоночный тур"), ("tour_wins_info", "Wins to the next tier:", "Побед до следующего уровня:"),
    ("tour_wins_max", "Top tier reached", "Достигнут высший уровень"), ("tour_claim", "Claim", "Забрать"),
    ("stage_race0", "Stage {0}", "Этап {0}"), ("autorace", "Autorace", "Автогонка"),
    ("autorace_select_car", "Select car", "Выбрать машину"), ("autorace_no_tickets", "Autopilot tickets", "Билеты автопилота"),
    ("autorace_buy_one", "Buy one", "Купить один"), ("autorace_buy_pack", "Buy pack", "Купить набор"),
    ("autopilot_ticket", "Autopilot ticket", "Билет автопилота"), ("series_rating_points", "Racing points", "Гоночные очки"),
    ("tour_splash_ch_mission", "Chapter {0}, mission {1}", "Глава {0}, миссия {1}"),
    ("tour_details_place", "Place {0}", "Место {0}"), ("opening", "opening", "открывается"), ("completed", "completed", "пройдено"),
    ("timestrial", "Time trial", "На время"),
]:
    text(key, en, ru)
# The free ride screen.
for key, en, ru in [
    ("prizes", "Prizes", "Призы"), ("free_ride_gas", "Gas", "Газ"), ("free_ride_brake", "Brake", "Тормоз"),
    ("free_ride_handbrake", "Handbrake", "Ручник"), ("free_ride_steering_buttons", "Steering: buttons", "Руль: кнопки"),
    ("free_ride_steering_tilt", "Steering: tilt", "Руль: наклон"), ("free_ride_prize_ahead", "prize {0} m ahead", "приз в {0} м впереди"),
    ("free_ride_prize_side", "prize {0} m, {1}° {2}", "приз в {0} м, {1}° {2}"), ("free_ride_left", "left", "слева"),
    ("free_ride_right", "right", "справа"),
]:
    text(key, en, ru)

# The hub's markers, the challenge list and the racing map.
for key, en, ru in [
    ("challenges", "Challenges", "Испытания"), ("start_stop", "Brake race", "Тормозная гонка"),
    ("donuts_minigame", "Donuts", "Пончики"), ("eight_minigame", "Figure eight", "Восьмёрка"),
    ("level_exp", "level", "уровень"), ("challenge_is_complete", "Challenge is complete", "Испытание пройдено"),
    ("challenge_refresh_through", "New challenges in", "Новые испытания через"),
    ("can_find_in_league", "Found in league", "Можно найти в лиге"),
    ("raceTypePersuitDesc", "Beat three rivals to the line", "Обгоните трёх соперников до финиша"),
    ("raceTypeGhostRunDesc", "Beat the ghost of a rival", "Обгоните призрака соперника"),
    ("raceTypeTimesTrialDesc", "Finish before the time runs out", "Успейте до конца времени"),
    ("raceTypeDragDesc", "Shift at the right moment", "Переключайте передачи вовремя"),
    ("raceTypeSprintDesc", "A drag start, then a race", "Драг-старт, затем гонка"),
    ("map_sector_harbor", "Harbor", "Гавань"), ("map_sector_downtown", "Downtown", "Центр"),
    ("map_sector_industry", "Industry", "Промзона"), ("map_sector_hills", "Hills", "Холмы"),
    ("race_map_start", "Start race", "Начать гонку"), ("race_map_return", "Return", "Вернуться"),
    ("race_map_home", "Home", "Домой"), ("race_map_leagues", "Leagues", "Лиги"),
    ("race_map_opens_at", "Opens at league points", "Откроется при очках лиги"),
]:
    text(key, en, ru)
# The racing map's panel titles a track by its id.
for tid, en, ru, *_ in TRACKS:
    text(tid, en, ru)
# The test drive and the donuts car selection.
for key, en, ru in [
    ("recharge_in", "Recharge in {0}", "Через: {0}"), ("testdrive_title", "Test drive", "Тест-драйв"),
    ("testdrive_start", "Start", "Старт"), ("testdrive_map", "Map", "Карта"), ("testdrive_current", "(current)", "(текущий)"),
    ("donuts_car_selection_title", "A car for donuts", "Машина для пончиков"), ("donuts_car_selection_return", "Return", "Назад"),
    ("donuts_car_selection_map", "Map", "Карта"), ("donuts_car_selection_rating", "rating {0}", "рейтинг {0}"),
]:
    text(key, en, ru)

# The map's crate slots, static crates and their info dialogs.
for key, en, ru in [
    ("crate_slot", "Slot {0}", "Слот {0}"), ("crate_slot_empty", "empty", "пусто"), ("open_now", "Open now", "Открыть сейчас"),
    ("crate_open", "Open", "Открыть"), ("start_unlock", "Start unlock", "Начать открытие"),
    ("opening_other_title", "Another crate opens: {0}", "Открывается другой ящик: {0}"), ("claim", "Claim", "Забрать"),
    ("chances", "Chances", "Шансы"), ("crate_info_silver", "Silver {0}", "Серебро {0}"),
    ("crate_info_cards", "Cards {0}", "Карты {0}"), ("crate_none", "No crate in this league", "В этой лиге нет ящика"),
    ("crate_league_current", "Your league", "Ваша лига"), ("crate_league_ahead", "League points to go", "Осталось очков лиги"),
    ("prev_league", "Previous league", "Предыдущая лига"), ("next_league", "Next league", "Следующая лига"),
    ("crate_waiting", "The crate that waits", "Ожидающий ящик"), ("blueprints", "Blueprints", "Чертежи"),
    ("parts", "Part cards", "Карты деталей"),
]:
    text(key, en, ru)
# The race car selection dialog.
for key, en, ru in [
    ("race_car_selection_title", "Choose a car", "Выберите машину"), ("race_car_selection_run", "Race", "В гонку"),
    ("race_car_selection_rating", "rating {0}", "рейтинг {0}"),
    ("race_car_selection_locked", "(locked)", "(закрыта)"), ("race_car_selection_not_owned", "(not owned)", "(нет в гараже)"),
]:
    text(key, en, ru)
# The donuts screen and its result dialogs.
for key, en, ru in [
    ("donuts_title", "Donuts", "Пончики"), ("donuts_start", "Start", "Старт"), ("donuts_pedal", "Pedal", "Педаль"),
    ("donuts_needle", "Needle {0}", "Стрелка {0}"), ("donuts_bands", "increase {0}, stable {1}", "разгон {0}, ровно {1}"),
    ("donuts_current", "Current donut", "Текущий пончик"), ("donuts_count", "Donuts", "Пончики"),
    ("donuts_win_title", "Donuts done!", "Пончики сделаны!"), ("donuts_loose_title", "The car stalled out of its spin.", "Машина вышла из вращения."),
]:
    text(key, en, ru)
for key, en, ru in [
    ("brake_pedal_gas", "Gas", "Газ"), ("brake_pedal_brake", "Brake", "Тормоз"),
    ("brake_zone_ahead", "zone in {0} m", "до зоны {0} м"), ("brake_in_zone", "in zone", "в зоне"),
    ("brake_past_zone", "past the zone", "зона позади"), ("brake_start_hint", "Press a pedal to start", "Нажмите педаль для старта"),
    ("brake_start_revs", "Revs (degrees)", "Обороты (градусы)"),
    ("brake_start_bands", "Green 160-200, red 250-280", "Зелёная 160-200, красная 250-280"),
]:
    text(key, en, ru)
# The vinyl editor.
for key, en, ru in [
    ("vinyls_counter", "Vinyls {0}", "Винилы {0}"), ("vinyls_add", "Add", "Добавить"),
    ("vinyls_remove_all", "Remove all", "Удалить все"), ("vinyls_home", "Home", "Домой"),
    ("vinyls_return", "Return", "Назад"), ("vinyls_apply", "Apply", "Применить"), ("vinyls_flip", "Flip", "Отразить"),
    ("vinyls_repeat", "Repeat", "Повторять"), ("vinyls_body_or_glass", "Body or glass", "Кузов или стекло"),
    ("vinyls_colour", "Colour", "Цвет"), ("vinyls_remove", "Remove", "Удалить"),
    ("vinyls_move_handle", "Move handle", "Ручка перемещения"), ("vinyls_scale_rotate", "Scale and rotate", "Размер и поворот"),
    ("vinyls_view", "View {0}", "Вид {0}"), ("vinyls_view_current", "current", "текущий"),
    ("vinyls_categories", "Categories", "Категории"), ("vinyls_images", "Images", "Картинки"),
    ("vinyls_editing", "Editing", "Правка"), ("vinyls_colour_title", "Vinyl colour", "Цвет винила"),
]:
    text(key, en, ru)
# The style screen and the styling screens it leads to.
for key, en, ru in [
    ("style_prev_car", "Previous car", "Предыдущая машина"), ("style_next_car", "Next car", "Следующая машина"),
    ("style_plate", "Plate", "Номер"), ("style_body_paint", "Body paint", "Покраска кузова"),
    ("style_glass", "Glass", "Стёкла"), ("style_wheels", "Wheels", "Колёса"), ("style_body_parts", "Body parts", "Обвес"),
    ("style_vinyls", "Vinyls", "Винилы"), ("style_home", "Home", "Домой"), ("style_garage", "Garage", "Гараж"),
    ("style_return", "Return", "Назад"), ("style_next", "Next", "Следующий"), ("style_previous", "Previous", "Предыдущий"),
    ("style_metallic", "Metallic", "Металлик"), ("style_matted", "Matted", "Матовый"), ("style_chrome", "Chrome", "Хром"),
    ("style_both", "Both", "Оба"), ("style_main", "Main", "Основной"), ("style_second", "Second", "Второй"),
    ("style_custom", "Custom", "Свой"), ("style_presets", "Presets", "Готовые"),
    ("style_decor_chrome", "Decor chrome", "Декор хром"), ("style_decor_matted", "Decor matted", "Декор матовый"),
    ("style_hue", "Hue", "Тон"), ("style_saturation", "Saturation", "Насыщенность"), ("style_value", "Value", "Яркость"),
    ("style_opacity", "Opacity", "Непрозрачность"), ("style_saturation_value", "Saturation and value", "Насыщенность и яркость"),
    ("style_wheel_colours", "Wheel colours", "Цвет дисков"), ("style_disk_design_button", "Rim design", "Дизайн дисков"),
    ("style_radius_button", "Rim size", "Размер дисков"), ("style_stance_button", "Stance", "Посадка"),
    ("style_rim_both", "Rims", "Диски"), ("style_rim_outer", "Outer", "Внешний"), ("style_rim_inner", "Inner", "Внутренний"),
    ("style_brakes", "Brakes", "Тормоза"), ("style_part_bumperF", "Front bumper", "Передний бампер"),
    ("style_part_bumperR", "Rear bumper", "Задний бампер"), ("style_part_exhaust", "Exhaust (locked)", "Выхлоп (закрыт)"),
    ("style_part_choice", "Part {0}", "Деталь {0}"), ("style_part_none", "None", "Нет"),
]:
    text(key, en, ru)
T["Localization"] = [{"id": k, "rus": ru, "eng": en} for k, (en, ru) in sorted(TEXT.items())]

ORDER = ["Cars", "CarClasses", "CarUpgrade", "CarUpgradeStages", "CarLevels", "ExternalParts", "Paints", "Vinyls",
         "Stance", "Levels", "Avatars", "Resources", "ResourcesRecharge", "ResourcesDefault", "Contracts", "DailyReward",
         "Quests", "Achievements", "MissionsSponsored", "TimeTasks", "TimeSlotsTasks", "Bank", "LeagueCratesQueue",
         "LeagueCrates", "League", "CarUpgradeCards", "PathToGlory", "ChampionshipPathToGlory", "LuckyCars", "RaceModes",
         "Bots", "Traffic", "Tracks", "MonoSeries", "Challenge", "Tournament", "Career", "Tour", "TourChapters",
         "TestDrive", "Donuts", "Championship", "SeasonRewards", "CarRacingRewards", "Offers", "Brands",
         "CarUpgradeCardsCombo", "CarTechLevels", "CarTuningRewards", "SeriesBots", "SeriesMissions", "SeriesPrizePool",
         "Constants", "Localization", "Codes", "Boosters", "Interview"]
assert len(ORDER) == 57 and sorted(ORDER) == sorted(T), sorted(set(ORDER) ^ set(T))

def tidy(v):
    """Rounds away float noise of the arithmetic above."""
    if isinstance(v, float):
        return round(v, 4)
    if isinstance(v, list):
        return [tidy(x) for x in v]
    if isinstance(v, dict):
        return {k: tidy(x) for k, x in v.items()}
    return v


# ---------------------------------------------------------------- built-in car looks
# Car records (as the save writes them) that lend their look to bots' cars and to the showcase of
# cars not yet owned. Each names its model; only the look is taken from it.
PART_NUMBERS = {"pillar": 1, "bumperF": 6, "bumperR": 7, "lightF": 14, "lightR": 15, "interior": 16, "mirrors": 17,
                "glass": 19, "exhaust": 20, "board": 22, "disk": 23, "tyre": 24, "brakeF": 25, "brakeR": 26, "frame": 27}
MATERIAL_NUMBERS = {"body": 0, "brakes": 1, "decor": 2, "glass": 4, "interior": 5, "rim": 9}
PAINT_TYPE_NUMBERS = {"Undefined": 0, "Metallic": 1, "Matted": 2, "Chrome": 3}
LOOKS = {}  # resource path under assets/Configs -> car record


def look(car, variant, body, body_type, stance, vinyl=None):
    disk, inner, spoke, _, size = car["wheels"]
    tyre = next(s["tyre"] for s in T["Stance"] if s["modelId"] == car["id"] and s["id"] == stance)
    parts = []
    for pt in PART_TYPES:
        part = {"PartId": None, "PartType": PART_NUMBERS[pt], "AdditionalParams": {}}
        if pt == "glass":
            part["AdditionalParams"] = {"alpha": "0.6"}
        elif pt == "disk":
            part["PartId"], part["AdditionalParams"] = disk, {"rimSize": size}
        elif pt == "tyre":
            part["PartId"] = tyre
        elif variant % 2 and pt in ("bumperF", "bumperR", "mirrors"):
            part["PartId"] = f"{pt}_001"
        parts.append(part)
    materials = [{"Type": MATERIAL_NUMBERS[t], "PaintType": PAINT_TYPE_NUMBERS[pt], "Paints": paints}
                 for t, pt, paints in [("body", body_type, [body]), ("decor", "Chrome", ["Chrome"]),
                                       ("interior", "Undefined", ["Black"]), ("glass", "Undefined", ["Grey500"]),
                                       ("brakes", "Undefined", ["Red" if variant % 3 == 0 else "Grey500"]),
                                       ("rim", "Undefined", [inner, spoke])]]
    vinyls = []
    if vinyl:
        vinyls.append({"Id": vinyl, "SideType": 0, "TargetType": 0, "X": 0.0, "Y": 0.1, "Scale": 1.0, "Angle": 0.0,
                       "ColorPaint": {"r": 255, "g": 255, "b": 255, "a": 255}, "Locked": False, "Flip": False, "WrapMode": 1})
    return {"Model": car["id"], "ExternalParts": parts, "Materials": materials, "Vinyls": vinyls, "StanceId": stance}


BODY_COLORS = [p[0] for p in PAINTS[:9]]
playable = [c for c in cars if c["active"]]  # never the range car
for i, bot in enumerate(T["Bots"]):
    if f"Bots/{bot['filename']}" in LOOKS:
        continue  # a row on another row's file keeps that look
    car = playable[i % len(playable)]
    LOOKS[f"Bots/{bot['filename']}"] = look(car, i, BODY_COLORS[(3 * i + 2) % len(BODY_COLORS)], "Metallic",
                                             "sport" if i % 2 else "default", ["vinyl_flame", "vinyl_stripes", None][i % 3])
for i, car in enumerate(c for c in cars if c["unclaimedSkin"]):
    LOOKS[f"CarsUnclaimedSkins/{car['unclaimedSkin']}"] = look(car, i, "GoldChrome" if i % 2 else "Carbon",
                                                                "Chrome" if i % 2 else "Matted", "sport", "vinyl_tribal")

os.makedirs(OUT, exist_ok=True)
for name in ORDER:
    with open(os.path.join(OUT, f"{name}.json"), "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(tidy(r), ensure_ascii=False) for r in T[name]) + "\n]\n")
with open(os.path.join(OUT, "ORDER"), "w") as f:
    f.write("\n".join(ORDER) + "\n")
for name, vinyls in VINYL_PACKS.items():
    target = os.path.join(OUT, "..", "Vinyls", name + ".json")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    items = [{"Id": v, "SideType": 0, "TargetType": 0, "X": 0.0, "Y": 0.1 * k, "Scale": 1.0, "Angle": 0.0,
              "ColorPaint": {"r": 255, "g": 255, "b": 255, "a": 255}, "Locked": False, "Flip": False, "WrapMode": 1}
             for k, v in enumerate(vinyls)]
    with open(target, "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(i, ensure_ascii=False) for i in items) + "\n]\n")
for path, record in LOOKS.items():
    target = os.path.join(OUT, "..", path + ".json")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as f:
        fields = []
        for key, value in record.items():
            if isinstance(value, list) and value:
                items = ",\n".join("    " + json.dumps(v, ensure_ascii=False) for v in value)
                fields.append(f'  "{key}": [\n{items}\n  ]')
            else:
                fields.append(f'  "{key}": {json.dumps(value, ensure_ascii=False)}')
        f.write("{\n" + ",\n".join(fields) + "\n}\n")
print(f"wrote {len(ORDER)} tables, {sum(len(T[n]) for n in ORDER)} records, {len(TEXT)} texts, {len(LOOKS)} car looks",
      file=sys.stderr)
