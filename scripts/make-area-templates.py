#!/usr/bin/env python3
"""Writes the battle area templates assets/Areas/<AreaId>.json and, for looking at them, the scenes
assets/Scenes/Area_<AreaId>.json (the area with a castle and its enemies marching on it):
    bowhold --scene Area_Meadow --frames 600 --screenshot meadow.png
An area is laid out along x: the castle site at x = 0 (the castle extends towards -x), the road
running from the enemies' ranks (x = 42 onwards) to the castle, props off the road and the castle's
yard (|z| > 6.5) so nothing stands between the game camera at -z and the battle. Props are static boxes, cylinders and a few
spheres with no physics; only the ground has a collider. Scatter is seeded per area, so a re-run
writes the same files."""
import argparse
import copy
import math
import random

from templatelib import ASSETS, check_known, component, dump, find, load, ref, registered_types, walk

# The level-flow components an area carries, by role: (registered type, fields). A field value
# "@id" refers to the object or component of that id, "{area}" is the area's id. Components whose
# type the program does not register yet are left out (with a note), so the templates load on
# every branch; re-run the script once they are registered.
GAME_COMPONENTS = {
    "area": ("Area", {"AreaId": "{area}"}),
    "levelView": ("LevelView", {"EnemiesParent": "@enemiesParent", "castleBuilder": "@castleBuilder"}),
    "castleBuilder": ("CastleBuilder", {
        "castleParent": "@castleParent", "castleBuilderAnimator": "@castleBuilderAnimator",
        "closestShootingPoint": "@closestShootingPoint", "farthestShootingPoint": "@farthestShootingPoint"}),
    "castleBuilderAnimator": ("CastleBuilderAnimator", {}),
    "enemiesParent": ("EnemiesParent", {"unitsSpawner": "@spawner"}),
    "enemyWavesLayout": ("EnemyWavesLayout", {}),
}

# Where the enemies parent stands: the front line of the enemies (a level's own waves are laid out
# from here along +x), and the point the director walks each enemy away from towards its target.
ENEMIES_AT = [42, 0, 0]
# The shooting line the castle builder moves to the castle's front: the near and far ends of the
# field the shooting box slides over.
SHOOTING_LINE = ([6, 0, 0], [56, 0, 0])
# The road is as wide as the castle is deep (its blocks span z = -5 .. 5); props keep 1.5 m off it.
ROAD_HALF_WIDTH = 5.0

# The game's views of an area, each the rig's virtual camera with the game's view on it, inactive
# until the cameras controller switches to it: (kind, look-at point, offset from it, vertical field
# of view, rig fields). The level's camera commands give home, preview and game their target at run
# time (the castle's sections, the enemies parent, the bow), which they follow at the offset; the
# point here is where that target stands in a first level, so the authored pose is the one played.
# Home frames the castle's sections, preview looks over the enemies' ranks, game stands behind and
# right of the bow looking across the castle's front into the field (its offset and lens are the
# zoomer's), end takes in the whole field and has no target.
GAME_ZOOM = {"minZoom": 50, "maxZoom": 60, "minOffset": [-1, 4, -30], "offsetMaxChange": [-3, 3, -8]}
# The game view aims this far past the bow, so the castle stands at the left and the field the
# arrows fly over fills the rest of the screen.
GAME_LOOK_AHEAD = [15, -5, 0]
CAMERAS = {
    "HomeCamera": ("Home", [-4, 0, 0], [11, 6, -21], 45,
                   {"frameTargetGroup": True, "groupFramingSize": 0.55}),
    "PreviewCamera": ("Preview", [42, 0, 0], [5, 5, -15], 50, {}),
    "GameCamera": ("Game", [-2.4, 9.7, -4.1], GAME_ZOOM["minOffset"], GAME_ZOOM["minZoom"],
                   {"lookAtOffset": GAME_LOOK_AHEAD}),
    "EndCamera": ("End", [8, 2, 0], [-2, 13, -44], 50, {}),
}
# A calm noise stage, so the controller's shakes have something to raise.
CALM_NOISE = {"enabled": True, "amplitudeGain": 0, "frequencyGain": 0}


def camera_pose(name):
    """(position, look-at point, field of view) of an area camera."""
    _, target, offset, fov, rig = CAMERAS[name]
    aim = [t + a for t, a in zip(target, rig.get("lookAtOffset", [0, 0, 0]))]
    return [t + o for t, o in zip(target, offset)], aim, fov


# Enemy rows: unit types from the front rank (nearest the castle) to the back.
MEADOW_ENEMIES = [["EnemyMelee"] * 4, ["EnemyMelee", "EnemyArcher", "EnemyArcher", "EnemyMelee"]]
FOREST_ENEMIES = [["EnemyShield", "EnemyMelee", "EnemyMelee", "EnemyShield"],
                  ["EnemyMelee"] * 3, ["EnemyArcher", "EnemyArcher", "EnemyArcher"]]
MOUNTAINS_ENEMIES = [["EnemyShield", "EnemyMelee", "EnemyShield", "EnemyMelee", "EnemyShield"],
                     ["EnemyHeavy", "EnemyMelee", "EnemyHeavy"], ["EnemyArcher", "EnemyMelee", "EnemyArcher", "EnemyArcher"]]


def color(rgb, alpha=1):
    return [round(c, 3) for c in rgb] + [alpha]


def material(name, rgb):
    return {"name": name, "color": color(rgb)}


def shape(name, mesh, mat, position, scale, rotation=None, shadows=True):
    node = {"name": name, "position": [round(x, 2) for x in position], "scale": [round(x, 2) for x in scale]}
    if rotation:
        node["rotation"] = [round(x, 1) for x in rotation]
    fields = {"mesh": mesh, "materials": [mat]}
    if not shadows:
        fields["castShadows"] = False
    node["components"] = [component("MeshRenderer", **fields)]
    return node


def group(name, children, position=None):
    node = {"name": name}
    if position:
        node["position"] = position
    node["children"] = children
    return node


def look_rotation(position, target):
    """Euler degrees (pitch, yaw, 0) that turn +z from `position` towards `target`."""
    dx, dy, dz = (t - p for p, t in zip(position, target))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


# Props. Each returns one object placed at (x, z) on the ground, sized by the scatter's random
# generator; materials come from the area's palette.

def tree(rng, pal, x, z, size=1.0):
    """A broadleaf: a trunk under a crown of two boxes turned against each other (a faceted blob)."""
    h = rng.uniform(2.4, 3.4) * size
    w = rng.uniform(2.2, 3.0) * size
    return group("Tree", [
        shape("Trunk", "Cylinder", pal["trunk"], [0, h / 2, 0], [0.35 * size, h / 2, 0.35 * size]),
        shape("Crown", "Box", pal["leaves"], [0, h + w * 0.3, 0], [w, w * 0.8, w],
              [rng.uniform(-15, 15), rng.uniform(0, 90), rng.uniform(20, 35)]),
        shape("Crown", "Box", pal["leavesLight"], [0.2 * size, h + w * 0.55, -0.2 * size],
              [w * 0.7, w * 0.6, w * 0.7], [rng.uniform(30, 45), rng.uniform(0, 90), 0]),
    ], [round(x, 2), 0, round(z, 2)])


def pine(rng, pal, x, z, size=1.0, snow=False):
    """A conifer: a trunk and three tiers of diamond-turned boxes, narrowing upwards."""
    h = rng.uniform(4.0, 6.0) * size
    parts = [shape("Trunk", "Box", pal["trunk"], [0, 0.6 * size, 0], [0.35 * size, 1.2 * size, 0.35 * size])]
    for i, (at, width) in enumerate([(0.32, 1.0), (0.58, 0.7), (0.82, 0.42)]):
        w = width * h * 0.42
        parts.append(shape("Tier", "Box", pal["needles"], [0, at * h, 0], [w, h * 0.3, w],
                           [0, 45 + rng.uniform(-10, 10), 0]))
        if snow:
            parts.append(shape("Snow", "Box", pal["snowCap"], [0, at * h + h * 0.15, 0],
                               [w * 0.72, h * 0.05, w * 0.72], [0, 45, 0], shadows=False))
    return group("Pine", parts, [round(x, 2), 0, round(z, 2)])


def rock(rng, pal, x, z, size=1.0):
    """A box sunk into the ground and turned at random: reads as a faceted stone."""
    s = [rng.uniform(0.6, 1.4) * size, rng.uniform(0.4, 0.9) * size, rng.uniform(0.6, 1.3) * size]
    return shape("Rock", "Box", pal[rng.choice(["rock", "rockDark"])], [x, s[1] * 0.3, z], s,
                 [rng.uniform(-20, 20), rng.uniform(0, 90), rng.uniform(-25, 25)])


def stump(rng, pal, x, z):
    h = rng.uniform(0.35, 0.6)
    return shape("Stump", "Cylinder", pal["trunk"], [x, h / 2, z], [0.45, h / 2, 0.45])


def bush(rng, pal, x, z, size=1.0):
    """Two low boxes turned against each other, half sunk: a faceted shrub."""
    s = rng.uniform(0.6, 1.0) * size
    return group("Bush", [
        shape("Leaves", "Box", pal["leaves"], [0, 0.1, 0], [s * 1.4, s * 0.9, s * 1.1],
              [rng.uniform(20, 40), rng.uniform(0, 90), rng.uniform(20, 40)], shadows=False),
        shape("Leaves", "Box", pal["leavesLight"], [s * 0.4, 0.15, 0.1], [s * 0.9, s * 0.7, s * 0.8],
              [rng.uniform(30, 50), rng.uniform(0, 90), 0], shadows=False),
    ], [round(x, 2), 0, round(z, 2)])


def grass(rng, pal, x, z):
    """A tuft: three thin blades fanned out, no shadow (too small to cast one worth drawing)."""
    blades = [shape("Blade", "Box", pal["grass"], [0, 0.3, 0], [0.1, 0.6, 0.45], [0, 60 * i + rng.uniform(0, 30), 14],
                    shadows=False) for i in range(3)]
    return group("Grass", blades, [round(x, 2), 0, round(z, 2)])


def flowers(rng, pal, x, z):
    """A patch of blossoms of one colour, just above the grass."""
    mat = pal[rng.choice(["flowerA", "flowerB", "flowerC"])]
    heads = []
    for _ in range(6):
        dx, dz = rng.uniform(-0.8, 0.8), rng.uniform(-0.8, 0.8)
        heads.append(shape("Blossom", "Box", mat, [dx, 0.35, dz], [0.18, 0.18, 0.18], [45, 45, 0], shadows=False))
    return group("Flowers", heads, [round(x, 2), 0, round(z, 2)])


def hay_bale(pal, x, z, yaw):
    """A round bale lying on its side."""
    return shape("HayBale", "Cylinder", pal["hay"], [x, 0.6, z], [1.2, 0.6, 1.2], [90, yaw, 0])


def fence(pal, x0, x1, z):
    """Posts every 2.5 m along x at depth z, joined by two rails."""
    n = max(1, int((x1 - x0) / 2.5))
    parts = [shape("Post", "Box", pal["wood"], [x0 + i * (x1 - x0) / n, 0.55, z], [0.16, 1.1, 0.16]) for i in range(n + 1)]
    mid, length = (x0 + x1) / 2, x1 - x0
    parts += [shape("Rail", "Box", pal["wood"], [mid, y, z], [length, 0.1, 0.06]) for y in (0.45, 0.85)]
    return group("Fence", parts)


def crag(rng, pal, x, z, height):
    """A rock outcrop beside the pass: ridges of different sizes leaning into one another, each
    capped with snow."""
    ridges = []
    for i in range(3):
        size = height * rng.uniform(0.8, 1.35) * (1.0 if i == 0 else 0.7)
        ridges.append(peak(pal, rng.uniform(-4, 4) + 5 * (i - 1), rng.uniform(-2, 2), size, rng.uniform(-35, 35),
                           rng.choice(["cliff", "rockDark"]), "snowCap", tilt=rng.uniform(35, 55)))
    return group("Crag", ridges, [round(x, 2), 0, round(z, 2)])


def peak(pal, x, z, size, yaw, rock="cliff", cap="snowCap", tilt=45):
    """A mountain: a box turned about its depth axis shows a ridge; a smaller box on the same
    turn caps it (with snow, unless `cap` is None). Its top lies `size` × 0.71 up at 45°."""
    parts = [shape("Rock", "Box", pal[rock], [0, 0, 0], [size, size, size * 0.8], [0, 0, tilt], shadows=False)]
    if cap:
        top, edge = size * 0.7071, size * 0.38
        parts.append(shape("Cap", "Box", pal[cap], [0, top - edge * 0.7071 + 0.05, -0.3],
                           [edge, edge, size * 0.8 + 0.4], [0, 0, tilt], shadows=False))
    return group("Peak", parts, [round(x, 2), 0, round(z, 2)]) | {"rotation": [0, yaw, 0]}


def hill(pal, x, z, radius, height, key="hill"):
    return shape("Hill", "Sphere", pal[key], [x, 0, z], [radius * 2, height * 2, radius * 1.6], shadows=False)


def scatter(rng, count, xs, zs, make):
    """`count` props at random points of the box xs × zs, none on the field or the castle's yard."""
    made = []
    while len(made) < count:
        x, z = rng.uniform(*xs), rng.uniform(*zs)
        if not any(x0 < x < x1 and z0 < z < z1 for x0, x1, z0, z1 in KEEP_CLEAR):
            made.append(make(rng, x, z))
    return made


# The castle's yard (a castle of six 4 m sections reaches x = -24, its blocks z = -5.9 .. 5) and
# the field the enemies march over, as (x0, x1, z0, z1).
KEEP_CLEAR = [(-30, 4, -8, 8), (-2, 66, -ROAD_HALF_WIDTH - 1.5, ROAD_HALF_WIDTH + 1.5)]


def meadow_props(rng, pal):
    props = [tree(rng, pal, x, z, s) for x, z, s in
             [(-16, 9, 1.1), (12, 11, 0.9), (27, 13, 1.2), (38, 10, 1.0), (64, 12, 1.1), (71, 8, 0.9)]]
    props += scatter(rng, 12, (-25, 90), (14, 32), lambda r, x, z: tree(r, pal, x, z, r.uniform(0.9, 1.3)))
    props += [hay_bale(pal, x, z, yaw) for x, z, yaw in [(20, 9.5, 10), (22.5, 10.5, 70), (50, 11, -20), (-10, -10, 40)]]
    props += [fence(pal, 6, 30, -6.8), fence(pal, 8, 26, 6.8)]
    props += scatter(rng, 90, (-24, 75), (-13, 16), lambda r, x, z: grass(r, pal, x, z))
    props += scatter(rng, 24, (-20, 70), (7, 15), lambda r, x, z: flowers(r, pal, x, z))
    props += scatter(rng, 14, (-20, 70), (-12, -7), lambda r, x, z: flowers(r, pal, x, z))
    props += [rock(rng, pal, x, z, 0.7) for x, z in [(18, -8), (44, 8.5), (58, -7.5)]]
    props += [hill(pal, x, z, r, h) for x, z, r, h in [(10, 55, 24, 7), (50, 60, 30, 9), (90, 45, 22, 8), (-30, 50, 20, 6)]]
    return props


def forest_props(rng, pal):
    back = scatter(rng, 52, (-26, 85), (7.5, 30), lambda r, x, z: tree(r, pal, x, z, r.uniform(1.0, 1.5))
                   if r.random() < 0.55 else pine(r, pal, x, z, r.uniform(1.0, 1.4)))
    far = scatter(rng, 10, (64, 90), (-12, 8), lambda r, x, z: pine(r, pal, x, z, r.uniform(1.1, 1.5)))
    # Tall trees on the camera's side stand only where they hide neither the castle nor the road.
    front = [pine(rng, pal, x, z, 0.9) for x, z in [(34, -13), (68, -12)]]
    ridges = [peak(pal, x, z, s, yaw, "needles", None) for x, z, s, yaw in
              [(-20, 60, 26, 5), (15, 70, 34, -6), (50, 62, 28, 8), (85, 72, 36, -4), (115, 60, 26, 6)]]
    low = scatter(rng, 26, (-20, 70), (-14, -7), lambda r, x, z: stump(r, pal, x, z) if r.random() < 0.3
                  else bush(r, pal, x, z, 1.5))
    low += scatter(rng, 50, (-20, 75), (-14, 10), lambda r, x, z: grass(r, pal, x, z))
    low += scatter(rng, 10, (-20, 70), (6.5, 9), lambda r, x, z: stump(r, pal, x, z) if r.random() < 0.5
                   else rock(r, pal, x, z))
    low += [rock(rng, pal, x, z, 1.2) for x, z in [(14, -8.5), (29, -7.5), (47, -9)]]
    return back + far + front + low + ridges


def mountains_props(rng, pal):
    crags = [crag(rng, pal, x, z, h) for x, z, h in
             [(-20, 24, 11), (0, 28, 15), (22, 25, 12), (44, 30, 16), (64, 26, 13), (86, 29, 15)]]
    peaks = [peak(pal, x, z, s, yaw) for x, z, s, yaw in
             [(-30, 70, 50, 10), (5, 85, 70, -8), (40, 75, 55, 5), (78, 90, 75, -12), (110, 70, 50, 8)]]
    pines = scatter(rng, 22, (-24, 84), (8, 20), lambda r, x, z: pine(r, pal, x, z, r.uniform(0.8, 1.3), snow=True))
    pines += scatter(rng, 5, (64, 84), (-10, 7), lambda r, x, z: pine(r, pal, x, z, r.uniform(0.9, 1.2), snow=True))
    rocks = scatter(rng, 16, (-20, 75), (-11, -6.5), lambda r, x, z: rock(r, pal, x, z, r.uniform(0.8, 1.6)))
    rocks += scatter(rng, 10, (-20, 75), (6.5, 10), lambda r, x, z: rock(r, pal, x, z, r.uniform(0.8, 1.8)))
    return crags + peaks + pines + rocks


# Per area: palette, props and the enemy rows. Colours are sRGB 0-1. The light, sky and fog are the
# game scene's: the level flow restores them over whatever an area brings, so areas bring none.
AREAS = {
    "Meadow": dict(
        seed=11, enemies=MEADOW_ENEMIES, props=meadow_props,
        palette=dict(ground=(0.47, 0.64, 0.31), road=(0.69, 0.58, 0.41), castleGround=(0.56, 0.53, 0.44),
                     grass=(0.36, 0.55, 0.22), trunk=(0.42, 0.29, 0.18), leaves=(0.29, 0.52, 0.22),
                     leavesLight=(0.40, 0.62, 0.26), wood=(0.55, 0.40, 0.25), rock=(0.60, 0.60, 0.57),
                     rockDark=(0.50, 0.50, 0.48), hill=(0.42, 0.60, 0.30), flowerA=(0.98, 0.92, 0.45),
                     flowerB=(0.97, 0.97, 0.95), flowerC=(0.72, 0.55, 0.90),
                     hay=(0.86, 0.74, 0.42))),
    "Forest": dict(
        seed=23, enemies=FOREST_ENEMIES, props=forest_props,
        palette=dict(ground=(0.33, 0.45, 0.24), road=(0.55, 0.45, 0.32), castleGround=(0.47, 0.45, 0.38),
                     trunk=(0.35, 0.24, 0.16), leaves=(0.18, 0.38, 0.17), leavesLight=(0.27, 0.47, 0.19),
                     needles=(0.13, 0.31, 0.19), rock=(0.52, 0.53, 0.50), rockDark=(0.40, 0.42, 0.40),
                     grass=(0.22, 0.40, 0.16))),
    "Mountains": dict(
        seed=37, enemies=MOUNTAINS_ENEMIES, props=mountains_props,
        palette=dict(ground=(0.90, 0.91, 0.93), road=(0.60, 0.54, 0.48), castleGround=(0.66, 0.64, 0.62),
                     trunk=(0.32, 0.24, 0.18), needles=(0.14, 0.30, 0.24), snowCap=(0.95, 0.97, 1.0),
                     rock=(0.50, 0.52, 0.56), rockDark=(0.38, 0.40, 0.45), cliff=(0.55, 0.57, 0.62))),
}


def palette(area, area_def):
    return {k: material("%s%s" % (area, k[0].upper() + k[1:]), v) for k, v in area_def["palette"].items()}


def terrain(pal):
    """Ground with the only collider of the area; the road and the castle's yard lie a hair above
    it so they never flicker against it."""
    return group("Terrain", [
        {"name": "Ground", "position": [30, 0, 40], "scale": [40, 1, 30], "components": [
            component("MeshRenderer", mesh="Plane", castShadows=False, materials=[pal["ground"]]),
            component("BoxCollider", center=[0, -0.5, 0], size=[10, 1, 10])]},
        shape("Road", "Box", pal["road"], [33, 0.01, 0], [66, 0.02, 2 * ROAD_HALF_WIDTH], shadows=False),
        shape("CastleYard", "Box", pal["castleGround"], [-12, 0.015, 0], [30, 0.02, 14], shadows=False),
    ])


def castle_site():
    closest, farthest = SHOOTING_LINE
    return {"name": "CastleSite", "id": "castleSite", "components": [], "children": [
        {"name": "CastleParent", "id": "castleParent"},
        {"name": "ClosestShootingPoint", "id": "closestShootingPoint", "position": closest},
        {"name": "FarthestShootingPoint", "id": "farthestShootingPoint", "position": farthest}]}


def enemies(rows):
    """One placeholder per unit, rank behind rank (4 m apart), spread over the road's width,
    facing the castle."""
    placeholders, refs = [], []
    for rank, row in enumerate(rows):
        for i, unit_type in enumerate(row):
            z = 0 if len(row) == 1 else -4 + 8 * i / (len(row) - 1)
            pid = "enemy%d" % len(refs)
            x = 4 * rank + (1 if i % 2 else 0)
            placeholders.append({"name": unit_type, "id": pid, "position": [x, 0, round(z, 2)],
                                 "rotation": [0, -90, 0],
                                 "components": [component("UnitPlaceholder", unitType=unit_type)]})
            refs.append(ref(pid))
    return {"name": "Enemies", "id": "enemies", "position": ENEMIES_AT,
            "components": [component("UnitsSpawner", "spawner", UnitPlaceholders=refs)], "children": placeholders}


def cameras(known):
    made, views = [], []
    for name, (kind, _, offset, fov, rig) in CAMERAS.items():
        position, target, _ = camera_pose(name)
        cid = name[0].lower() + name[1:]
        components = [component("VirtualCamera", cid + "Rig", lens={"fieldOfView": fov}, followOffset=offset,
                                noise=CALM_NOISE, **rig)]
        if "GameVirtualCamera" in known:
            components.append(component("GameVirtualCamera", cid + "View", type=kind, rigCamera=ref(cid + "Rig")))
            views.append(ref(cid + "View"))
        if kind == "Game" and "CameraZoomer" in known:
            components.append(component("CameraZoomer", rigCamera=ref(cid + "Rig"), **GAME_ZOOM))
        made.append({"name": name, "id": cid, "active": False, "position": position,
                     "rotation": look_rotation(position, target), "components": components})
    node = group("Cameras", made)
    if views:
        node["components"] = [component("SceneCameras", cameras=views)]
    return node


def resolve(value, area):
    if isinstance(value, str) and value.startswith("@"):
        return ref(value[1:])
    if isinstance(value, str):
        return value.replace("{area}", area)
    return value


def game_component(role, area, known, left_out):
    kind, fields = GAME_COMPONENTS[role]
    if kind not in known:
        left_out.add(kind)
        return None
    present = {k: v for k, v in fields.items() if not (isinstance(v, str) and v[1:] in GAME_COMPONENTS
                                                         and GAME_COMPONENTS[v[1:]][0] not in known)}
    return component(kind, role, **{k: resolve(v, area) for k, v in present.items()})


def attach(node, *components):
    node["components"] = [c for c in components if c] + node.get("components", [])
    if not node["components"]:
        del node["components"]


def area_template(area, area_def, known, left_out):
    pal = palette(area, area_def)
    rng = random.Random(area_def["seed"])
    site, enemy_group = castle_site(), enemies(area_def["enemies"])
    game = {role: game_component(role, area, known, left_out) for role in GAME_COMPONENTS}
    attach(site, game["castleBuilder"], game["castleBuilderAnimator"])
    attach(enemy_group, game["enemiesParent"], game["enemyWavesLayout"])
    root = {"name": area, "children": [
        terrain(pal), site, enemy_group, group("Props", area_def["props"](rng, pal)), cameras(known)]}
    attach(root, game["area"], game["levelView"])
    return root


def write(path, tree, header):
    text = header + dump(tree) + "\n"
    (ASSETS / path).write_text(text)


# --- Scenes to look at an area: the area's content with the test battle's castle stand-in and
# archers, and the test battle sending the area's enemies against the wall. ---

LEVEL_FLOW_TYPES = {kind for kind, _ in GAME_COMPONENTS.values()}
BATTLE_PARTS = ["SceneContext", "Wall", "Archers", "TestBattle"]
# The castle a first level builds (two sections, the gatehouse in front) with the test battle's
# archers on the gatehouse's walkway (7.5 m up, its four archer slots), so they loose volleys.
SHOWN_SECTIONS = 2
ARCHERS_AT = [[-2.7, 7.5, -3.3], [-1.3, 7.5, -1.1], [-2.7, 7.5, 1.1], [-1.3, 7.5, 3.3]]
# The player's arrows pass the castle's own blocks (layer 15), as in the game.
ARROWS_PAST_CASTLE = {"a": 10, "b": 15}


def without_level_flow(tree):
    """A copy whose level-flow components are gone (nothing in a look-at scene injects them) and
    whose cameras are dropped (the scene's main camera takes one of their views)."""
    tree = copy.deepcopy(tree)
    for node, _ in walk(tree):
        if "components" in node:
            node["components"] = [c for c in node["components"] if c["type"] not in LEVEL_FLOW_TYPES]
        node["children"] = [c for c in node.get("children", []) if c["name"] != "Cameras"]
    return tree


def look_scene(area, template, view):
    battle = {o["name"]: o for o in load("Scenes/Units")["objects"]}
    context, wall, archers, test = (copy.deepcopy(battle[name]) for name in BATTLE_PARTS)
    # The wall stays as the enemies' target, unseen, just before the castle's front face.
    wall["position"] = [0.6, 1.5, 0]
    del wall["children"]
    for placeholder, at in zip(archers["children"], ARCHERS_AT):
        placeholder["position"] = at
    fields = test["components"][0]["fields"]
    fields["enemies"] = ref("spawner")
    fields["separateLayers"].append(ARROWS_PAST_CASTLE)
    # Plain arrows only: burnt or frozen enemies would lose the red that tells them apart.
    fields["volleyArrows"] = ["Default"]
    castle = {"name": "Castle", "components": [component(
        "CastleShowcase", castles=[{"site": ref("castleParent"), "sections": SHOWN_SECTIONS, "units": 0}])]}
    position, target, fov = camera_pose(view)
    camera = {"name": "Main Camera", "position": position, "rotation": look_rotation(position, target),
              "components": [component("Camera", fieldOfView=fov, farClip=400,
                                       backgroundColor=game_fog())]}
    return {"objects": GAME_LIGHT + [without_level_flow(template), context, castle, wall, archers, test, camera]}


# The game scene's environment and sun, so a look-at scene is lit as the area is in play.
GAME_LIGHT = [o for o in load("Scenes/Game")["objects"] if o["name"] in ("Environment", "Sun")]


def game_fog():
    return GAME_LIGHT[0]["components"][0]["fields"]["fogColor"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--view", choices=CAMERAS, default="GameCamera",
                        help="the area camera whose view the look-at scenes take")
    args = parser.parse_args()
    known = registered_types()
    left_out = set()
    for area, area_def in AREAS.items():
        template = area_template(area, area_def, known, left_out)
        check_known(template, known | left_out)
        write("Areas/%s.json" % area, template,
              "// Generated by scripts/make-area-templates.py: edit the script's tables and re-run it.\n")
        scene = look_scene(area, template, args.view)
        body = ",\n".join(dump(o, 8) for o in scene["objects"])
        (ASSETS / "Scenes" / ("Area_%s.json" % area)).write_text(
            "// Generated by scripts/make-area-templates.py: the %s area with a first level's castle and\n"
            "// the test battle's archers on it, its enemies marching on them. `bowhold --scene Area_%s --frames 600`.\n"
            '{\n    "objects": [\n%s\n    ]\n}\n' % (area, area, body))
    if left_out:
        print("left out, not registered yet: " + ", ".join(sorted(left_out)))


if __name__ == "__main__":
    main()
