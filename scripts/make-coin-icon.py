#!/usr/bin/env python3
"""Draws the coin icon of the wallet (assets/Ui/Icons/Coin.png) from primitives.

A gold disc lit from the upper left: a darker rim, a raised inner ring and a five-pointed star
in the middle, anti-aliased by 4 x 4 supersampling. Standard library only.

    python3 scripts/make-coin-icon.py
"""

import math
import struct
import zlib
from pathlib import Path

SIZE = 64
SAMPLES = 4
OUT = Path(__file__).resolve().parent.parent / "assets" / "Ui" / "Icons" / "Coin.png"

RIM = (0.78, 0.52, 0.10)
FACE = (1.00, 0.82, 0.29)
RING = (0.90, 0.64, 0.16)
STAR = (0.84, 0.56, 0.12)
OUTLINE = (0.45, 0.28, 0.04)


def star_polygon(outer, inner):
    """The ten corners of an upright five-pointed star about the centre (y grows downwards)."""
    corners = []
    for i in range(10):
        radius = outer if i % 2 == 0 else inner
        angle = math.pi * i / 5
        corners.append((radius * math.sin(angle), -radius * math.cos(angle)))
    return corners


STAR_CORNERS = star_polygon(0.50, 0.21)


def inside(x, y, polygon):
    """Even-odd rule."""
    result = False
    for (ax, ay), (bx, by) in zip(polygon, polygon[1:] + polygon[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            result = not result
    return result


def shade(colour, light):
    return tuple(min(1.0, max(0.0, c * light)) for c in colour)


def sample(x, y):
    """RGBA of one sub-sample, the coin's centre at (0, 0) and its radius 1."""
    r = math.hypot(x, y)
    if r > 1.0:
        return (0.0, 0.0, 0.0, 0.0)
    # Light from the upper left: brighter there, darker at the lower right.
    light = 1.0 + 0.22 * (-x - y) / math.sqrt(2)
    if r > 0.93:
        colour = OUTLINE
    elif r > 0.80:
        colour = shade(RIM, light)
    elif r > 0.72:
        colour = shade(RING, 2.0 - light)  # the ring is raised: lit from the other side
    elif inside(x, y, STAR_CORNERS):
        colour = shade(STAR, 2.0 - light)
    else:
        colour = shade(FACE, light)
    return colour + (1.0,)


def pixel(px, py):
    total = [0.0, 0.0, 0.0, 0.0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = ((px + (sx + 0.5) / SAMPLES) / SIZE) * 2.0 - 1.0
            y = ((py + (sy + 0.5) / SAMPLES) / SIZE) * 2.0 - 1.0
            r, g, b, a = sample(x / 0.97, y / 0.97)
            total = [total[0] + r * a, total[1] + g * a, total[2] + b * a, total[3] + a]
    n = SAMPLES * SAMPLES
    alpha = total[3] / n
    if alpha == 0.0:
        return (0, 0, 0, 0)
    return tuple(round(c / total[3] * 255) for c in total[:3]) + (round(alpha * 255),)


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_bytes(png(SIZE, SIZE, rows))
    print(f"wrote {OUT}")


if __name__ == "__main__":
    main()
