#!/usr/bin/env python3
"""Draws the coin icon of the wallet (assets/Ui/Icons/Coin.png) from primitives.

A gold disc lit from the upper left: a darker rim, a raised inner ring and a five-pointed star
in the middle, anti-aliased by 4 x 4 supersampling. Standard library only.

    python3 scripts/make-coin-icon.py
"""

import math
from pathlib import Path

from pnglib import png, supersample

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
    return supersample(lambda x, y: sample(x / 0.97, y / 0.97), px, py, SIZE, SAMPLES)


def main():
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_bytes(png(SIZE, SIZE, rows))
    print(f"wrote {OUT}")


if __name__ == "__main__":
    main()
