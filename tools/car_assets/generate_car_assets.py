#!/usr/bin/env python3
"""Writes the built-in car assets: one layout per car model (assets/Cars/<model>.json) and the
vinyl images (assets/Textures/Vinyls/<name>.png and Preview/<name>.png), vector rows rasterised.

Run from the repository root: python3 tools/car_assets/generate_car_assets.py
The output is deterministic, so a second run leaves the files unchanged."""

import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
TABLES = os.path.join(ROOT, "assets", "Configs", "Tables")
PART_TYPES = ["pillar", "bumperF", "bumperR", "lightF", "lightR", "interior", "mirrors", "exhaust", "board",
              "brakeF", "brakeR", "frame"]


def r(v):
    return round(v, 4)


def layout(model, size, index):
    # the table's size classes; the older one-letter names read the same
    big = size in ("L", "large")
    medium = size == "medium"
    length = 4.6 if big else 4.4 if medium else 4.2
    width = 1.95 if big else 1.85 if medium else 1.8
    height = 1.25 + 0.03 * (index % 4) if big else 1.3 + 0.03 * (index % 3) if medium else 1.35 + 0.03 * (index % 3)
    half = length / 2
    wheel_r = 0.36 if big else 0.345 if medium else 0.33
    roof_front = 0.55 + 0.05 * (index % 3)
    roof_back = -0.75 - 0.05 * (index % 2)
    side = [[-half, 0.25], [-half, 0.82], [-half + 0.5, 0.95], [roof_back, height], [roof_front, height],
            [roof_front + 0.75, 0.98], [half - 0.1, 0.85], [half, 0.62], [half, 0.25]]
    glass = [[roof_back + 0.12, 0.99], [roof_back + 0.06, height - 0.07], [roof_front - 0.04, height - 0.07],
             [roof_front + 0.6, 0.99]]
    top = [[-width / 2 + 0.1, -half], [width / 2 - 0.1, -half], [width / 2, -half + 0.4], [width / 2, half - 0.3],
           [width / 2 - 0.2, half], [-width / 2 + 0.2, half], [-width / 2, half - 0.3], [-width / 2, -half + 0.4]]
    axle = half - 0.85
    track = width / 2 - 0.12
    wheels = []
    for front in (True, False):
        for x in (-track, track):
            wheels.append({"position": [r(x), wheel_r, r(axle if front else -axle)], "radius": wheel_r,
                           "width": 0.24 if big else 0.22, "front": front})
    places = {"pillar": [0, height - 0.2, roof_back], "bumperF": [0, 0.4, half], "bumperR": [0, 0.4, -half],
              "lightF": [0, 0.75, half - 0.05], "lightR": [0, 0.85, -half + 0.05], "interior": [0, 0.8, 0],
              "mirrors": [0, 1.0, roof_front + 0.4], "exhaust": [0.5, 0.3, -half], "board": [0, 0.28, 0],
              "brakeF": [0, wheel_r, axle], "brakeR": [0, wheel_r, -axle], "frame": [0, 0.9, 0]}
    parts = [{"type": t, "position": [r(v) for v in places[t]], "defaultPart": t + "_000"} for t in PART_TYPES]
    lights = []
    for x in (-0.62, 0.62):
        lights.append({"type": "front", "position": [x, 0.75, r(half)]})
        lights.append({"type": "rear", "position": [x, 0.85, r(-half)]})
        lights.append({"type": "parking", "position": [r(x * 1.15), 0.6, r(half)]})
    exhausts = [[0.45, 0.3, r(-half)]] + ([[-0.45, 0.3, r(-half)]] if big else [])
    return {"model": model, "length": r(length), "width": r(width), "height": r(height),
            "sideOutline": [[r(a), r(b)] for a, b in side], "glassOutline": [[r(a), r(b)] for a, b in glass],
            "topOutline": [[r(a), r(b)] for a, b in top], "sideMapping": [0.0, 0.25, 1.0, 0.75],
            "wheels": wheels, "parts": parts, "lights": lights, "exhausts": exhausts, "plate": [0, 0.45, r(-half)]}


def png(width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def inside_polygon(x, y, poly):
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def star(n, outer, inner):
    return [((outer if k % 2 == 0 else inner) * math.sin(math.pi * k / n), -(outer if k % 2 == 0 else inner) * math.cos(math.pi * k / n))
            for k in range(2 * n)]


SHAPES = {
    # x, y in -1..1 (y down); coverage 0..1
    "vinyl_circle": lambda x, y: 1.0 if x * x + y * y <= 0.81 else 0.0,
    "vinyl_star": lambda x, y: 1.0 if inside_polygon(x, y, star(5, 0.95, 0.4)) else 0.0,
    "vinyl_arrow": lambda x, y: 1.0 if inside_polygon(x, y, [(-0.9, -0.25), (0.2, -0.25), (0.2, -0.6), (0.9, 0), (0.2, 0.6),
                                                             (0.2, 0.25), (-0.9, 0.25)]) else 0.0,
    "vinyl_stripes": lambda x, y: 1.0 if abs(y) < 0.9 and (int((y + 1) * 5) % 2 == 0) else 0.0,
    "vinyl_flame": lambda x, y: 1.0 if (y > -0.9 + 0.5 * (1 - abs(math.sin(x * 6))) * (1 - x) / 2 and y < 0.6 and abs(x) < 0.95) else 0.0,
    "vinyl_tribal": lambda x, y: 1.0 if abs(math.sin(3 * x + 2 * math.sin(3 * y))) > 0.75 and x * x + y * y < 0.9 else 0.0,
    "vinyl_dragon": lambda x, y: 1.0 if abs(y - 0.4 * math.sin(4 * x)) < 0.18 * (1 - abs(x)) + 0.03 and abs(x) < 0.95 else 0.0,
    "vinyl_skull": lambda x, y: 1.0 if ((x * x + (y + 0.15) ** 2 < 0.5 and not ((x - 0.3) ** 2 + y * y < 0.04 or (x + 0.3) ** 2 + y * y < 0.04))
                                        or (abs(x) < 0.35 and 0.4 < y < 0.8)) else 0.0,
}


def image(name, size):
    shape = SHAPES.get(name, SHAPES["vinyl_circle"])
    pixels = bytearray()
    for py in range(size):
        for px in range(size):
            # four samples a pixel keep the edges soft
            cover = 0.0
            for sx, sy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
                cover += shape((px + sx) / size * 2 - 1, (py + sy) / size * 2 - 1)
            pixels += bytes((255, 255, 255, int(round(cover / 4 * 255))))
    return png(size, size, pixels)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode) as f:
        f.write(data)


def main():
    with open(os.path.join(TABLES, "Cars.json")) as f:
        cars = json.load(f)
    for index, car in enumerate(cars):
        write(os.path.join(ROOT, "assets", car["resource"] + ".json"),
              json.dumps(layout(car["id"], car["size"], index), indent=1) + "\n")
    with open(os.path.join(TABLES, "Vinyls.json")) as f:
        vinyls = json.load(f)
    for row in vinyls:
        name = row["textureName"]
        write(os.path.join(ROOT, "assets", "Textures", "Vinyls", name + ".png"), image(name, 256))
        write(os.path.join(ROOT, "assets", "Textures", "Vinyls", "Preview", name + ".png"), image(name, 64))


if __name__ == "__main__":
    main()
