#!/usr/bin/env python3
"""Draws the booster icons (assets/Ui/Icons/Boosters/<Kind><Variant>.png) from primitives.

Each of the six kinds is a rounded badge in its own colour with a light silhouette: a sword for
melee, a spiked mine, a wooden barricade, and an arrow head with a spark, a snowflake or a flame
for the firework, ice and fire arrows (magenta, cyan and orange, as their effects in battle).
Three variants per kind: Active (owned), Absent (an empty stack: greyed and dimmed) and Disabled
(locked or unaffordable: dark grey with a padlock). Anti-aliased by 4 x 4 supersampling; the
output is deterministic. Standard library only.

    python3 scripts/make-booster-icons.py
"""

import math
from pathlib import Path

from pnglib import png, supersample

SIZE = 96
SAMPLES = 4
OUT = Path(__file__).resolve().parent.parent / "assets" / "Ui" / "Icons" / "Boosters"

BADGE = {
    "Melee": (0.74, 0.17, 0.20),
    "Mine": (0.36, 0.40, 0.46),
    "Barricade": (0.27, 0.55, 0.30),
    "FireworkArrows": (0.78, 0.22, 0.72),
    "IceArrows": (0.16, 0.68, 0.86),
    "FireArrows": (0.96, 0.50, 0.12),
}
OUTLINE = (0.08, 0.09, 0.12)
STEEL = (0.90, 0.92, 0.95)
GOLD = (1.00, 0.80, 0.30)
WOOD = (0.62, 0.38, 0.17)
WOOD_DARK = (0.42, 0.24, 0.10)
MINE_BODY = (0.14, 0.15, 0.17)
LAMP = (1.00, 0.22, 0.18)


# Shapes: predicates over (x, y) in [-1, 1], y growing downwards.

def rounded_square(half, radius):
    def test(x, y):
        dx = max(abs(x) - (half - radius), 0.0)
        dy = max(abs(y) - (half - radius), 0.0)
        return dx * dx + dy * dy <= radius * radius
    return test


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def polygon(points):
    def test(x, y):
        result = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                result = not result
        return result
    return test


def bar(ax, ay, bx, by, half_width):
    """A capsule from a to b."""
    def test(x, y):
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
        px, py = ax + t * vx - x, ay + t * vy - y
        return px * px + py * py <= half_width * half_width
    return test


def rotated(shape, degrees, cx=0.0, cy=0.0):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return lambda x, y: shape(cx + (x - cx) * c + (y - cy) * s, cy - (x - cx) * s + (y - cy) * c)


def star(cx, cy, outer, inner, points, turn=0.0):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / points + turn
        corners.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return polygon(corners)


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


# Silhouettes: lists of (shape, colour), drawn in order.

def sword():
    blade = polygon([(-0.07, 0.22), (-0.07, -0.50), (0.0, -0.64), (0.07, -0.50), (0.07, 0.22)])
    return [
        (rotated(blade, 40), STEEL),
        (rotated(bar(0.0, -0.52, 0.0, 0.16, 0.015), 40), (0.70, 0.73, 0.78)),
        (rotated(bar(-0.24, 0.24, 0.24, 0.24, 0.06), 40), GOLD),
        (rotated(bar(0.0, 0.26, 0.0, 0.48, 0.05), 40), WOOD_DARK),
        (rotated(disc(0.0, 0.54, 0.08), 40), GOLD),
    ]


def mine():
    spikes = union(*[rotated(bar(0.0, 0.0, 0.0, -0.56, 0.06), 45 * i) for i in range(8)])
    return [
        (spikes, (0.55, 0.58, 0.62)),
        (disc(0.0, 0.02, 0.40), MINE_BODY),
        (disc(-0.13, -0.12, 0.10), (0.32, 0.34, 0.38)),
        (disc(0.0, 0.02, 0.12), LAMP),
        (disc(-0.03, -0.01, 0.04), (1.0, 0.75, 0.70)),
    ]


def barricade():
    layers = []
    for x in (-0.42, 0.42):
        layers.append((bar(x, -0.50, x, 0.56, 0.08), WOOD_DARK))
        layers.append((polygon([(x - 0.08, -0.50), (x, -0.66), (x + 0.08, -0.50)]), WOOD_DARK))
    for y in (-0.20, 0.22):
        layers.append((bar(-0.58, y, 0.58, y, 0.12), WOOD))
        layers.append((bar(-0.52, y - 0.03, 0.52, y - 0.03, 0.02), (0.74, 0.50, 0.26)))
    layers.append((bar(-0.40, 0.40, 0.40, -0.40, 0.07), WOOD_DARK))
    return layers


def arrow(head):
    """A shaft from the lower left to a head at the upper right, fletched at its tail."""
    tip = polygon([(0.0, -0.66), (0.22, -0.28), (0.0, -0.36), (-0.22, -0.28)])
    shaft = bar(0.0, -0.34, 0.0, 0.58, 0.045)
    fletch = union(polygon([(-0.04, 0.36), (-0.20, 0.54), (-0.20, 0.70), (-0.04, 0.54)]),
                   polygon([(0.04, 0.36), (0.20, 0.54), (0.20, 0.70), (0.04, 0.54)]))
    return [
        (rotated(shaft, 45), (0.80, 0.62, 0.40)),
        (rotated(fletch, 45), (0.96, 0.96, 0.96)),
        (rotated(tip, 45), head),
    ]


def firework_arrows():
    return arrow(STEEL) + [
        (star(-0.40, -0.38, 0.30, 0.10, 4), (1.0, 0.92, 0.98)),
        (star(-0.40, -0.38, 0.14, 0.05, 4, math.pi / 4), (1.0, 0.55, 0.95)),
        (star(-0.66, 0.02, 0.12, 0.04, 4), (1.0, 0.92, 0.98)),
        (star(-0.02, -0.70, 0.12, 0.04, 4), (1.0, 0.92, 0.98)),
    ]


def ice_arrows():
    flake = union(*[rotated(bar(-0.40, -0.68, -0.40, -0.08, 0.035), 60 * i, -0.40, -0.38)
                    for i in range(3)])
    return arrow((0.86, 0.98, 1.0)) + [
        (flake, (0.94, 0.99, 1.0)),
        (disc(-0.40, -0.38, 0.08), (0.70, 0.94, 1.0)),
    ]


def fire_arrows():
    flame = union(disc(-0.38, -0.22, 0.22),
                  polygon([(-0.60, -0.26), (-0.44, -0.74), (-0.38, -0.50), (-0.26, -0.66),
                           (-0.16, -0.26)]))
    core = union(disc(-0.38, -0.18, 0.11),
                 polygon([(-0.49, -0.20), (-0.38, -0.48), (-0.27, -0.20)]))
    return arrow((1.0, 0.93, 0.78)) + [(flame, (0.80, 0.16, 0.06)), (core, (1.0, 0.86, 0.30))]


SILHOUETTES = {
    "Melee": sword,
    "Mine": mine,
    "Barricade": barricade,
    "FireworkArrows": firework_arrows,
    "IceArrows": ice_arrows,
    "FireArrows": fire_arrows,
}

BADGE_OUTER = rounded_square(0.96, 0.26)
BADGE_INNER = rounded_square(0.88, 0.20)


def padlock_layers():
    shackle_outer = disc(0.52, 0.40, 0.20)
    shackle_hole = disc(0.52, 0.40, 0.11)
    body = lambda x, y: abs(x - 0.52) <= 0.28 and 0.44 <= y <= 0.86
    edge = lambda x, y: abs(x - 0.52) <= 0.33 and 0.39 <= y <= 0.91
    return [
        (lambda x, y: shackle_outer(x, y) and not shackle_hole(x, y) and y < 0.50, (0.75, 0.77, 0.80)),
        (edge, OUTLINE),
        (body, GOLD),
        (disc(0.52, 0.62, 0.06), OUTLINE),
        (bar(0.52, 0.62, 0.52, 0.76, 0.03), OUTLINE),
    ]


def grey(colour, scale):
    luma = 0.3 * colour[0] + 0.59 * colour[1] + 0.11 * colour[2]
    return (luma * scale,) * 3


def sample(kind, variant, layers, lock, x, y):
    """RGBA of one sub-sample."""
    if not BADGE_OUTER(x, y):
        return (0.0, 0.0, 0.0, 0.0)
    colour = OUTLINE
    if BADGE_INNER(x, y):
        # Light from the top: the badge is a shade brighter there.
        light = 1.08 - 0.16 * (y + 1.0) / 2.0
        colour = tuple(min(1.0, c * light) for c in BADGE[kind])
    for shape, paint in layers:
        if shape(x, y):
            colour = paint
    if variant == "Absent":
        colour = grey(colour, 0.62)
    elif variant == "Disabled":
        colour = grey(colour, 0.38)
        for shape, paint in lock:
            if shape(x, y):
                colour = paint
    return colour + (1.0,)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    lock = padlock_layers()
    for kind, silhouette in SILHOUETTES.items():
        layers = silhouette()
        for variant in ("Active", "Absent", "Disabled"):
            def at(x, y):
                return sample(kind, variant, layers, lock, x, y)

            rows = [[supersample(at, px, py, SIZE, SAMPLES) for px in range(SIZE)]
                    for py in range(SIZE)]
            path = OUT / f"{kind}{variant}.png"
            path.write_bytes(png(SIZE, SIZE, rows))
            print(f"wrote {path}")


if __name__ == "__main__":
    main()
