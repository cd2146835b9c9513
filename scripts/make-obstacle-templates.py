#!/usr/bin/env python3
"""Writes the obstacle presets the barricade and mine boosters place in front of the castle:
assets/Obstacles/Barricade.json and Mine.json. Run from anywhere; it rewrites both files."""
import math

from templatelib import ASSETS, check_known, component, dump, ref, registered_types

# Physics layer of the castle's blocks: the player's arrows pass through it, the enemies' stick.
CASTLE_LAYER = 15

WOOD = {"name": "PalisadeWood", "color": [0.62, 0.46, 0.29, 1]}
WOOD_DARK = {"name": "PalisadeWoodDark", "color": [0.47, 0.34, 0.21, 1]}
STAKE_TIP = {"name": "PalisadeTip", "color": [0.78, 0.66, 0.48, 1]}
IRON = {"name": "PalisadeIron", "color": [0.36, 0.38, 0.42, 1], "floats": [{"name": "_Smoothness", "value": 0.5}]}
BANNER = {"name": "PlayerBanner", "color": [0.17, 0.36, 0.78, 1]}
EARTH = {"name": "PalisadeEarth", "color": [0.4, 0.33, 0.24, 1]}

MINE_CASE = {"name": "MineCase", "color": [0.16, 0.17, 0.19, 1], "floats": [{"name": "_Smoothness", "value": 0.4}]}
MINE_RIM = {"name": "MineRim", "color": [0.3, 0.31, 0.33, 1], "floats": [{"name": "_Smoothness", "value": 0.6}]}
MINE_GLOW = {"name": "MineGlow", "color": [1, 0.55, 0.12, 1], "floats": [{"name": "_Emission", "value": 1}]}

# Barricade: a palisade of sharpened logs across the lane (local z), with spiked logs leaning
# towards the enemies (+x). Health: a front of four to eight footmen (about 7.5 damage a second
# each) takes 8 to 16 s to break it.
BARRICADE_HEALTH = 480
BARRICADE_HALF_WIDTH = 3.0
STAKE_SPACING = 0.5
STAKE_DIAMETER = 0.3
# The palisade stands this far behind the preset's origin, so the spikes end just short of it:
# the enemies halt their reach in front of the origin, at the spikes' tips.
SET_BACK = 1.3

# Mine: a 1.3 m disc, big enough to read from the bow. A few strikes set it off; the blast kills footmen, archers and shield-bearers within
# reach and leaves heavies wounded.
MINE_HEALTH = 30
MINE_RADIUS = 3.5
MINE_DAMAGE = 80


def box(name, position, scale, material, rotation=None):
    node = {"name": name, "position": position, "scale": scale,
            "components": [component("MeshRenderer", mesh="Box", materials=[material])]}
    if rotation:
        node["rotation"] = rotation
    return node


def cylinder(name, position, diameter, length, material, rotation=None):
    """A cylinder of `length` along its local y."""
    node = {"name": name, "position": position, "scale": [diameter, length / 2, diameter],
            "components": [component("MeshRenderer", mesh="Cylinder", materials=[material])]}
    if rotation:
        node["rotation"] = rotation
    return node


def rounded(v):
    return [round(x, 3) for x in v]


def stakes():
    """Upright logs of uneven height, each with a pale sharpened tip."""
    count = int(round(2 * BARRICADE_HALF_WIDTH / STAKE_SPACING)) + 1
    nodes = []
    for i in range(count):
        z = -BARRICADE_HALF_WIDTH + i * STAKE_SPACING
        height = 2.1 + 0.35 * math.sin(i * 2.3) ** 2
        lean = 2.5 * math.sin(i * 1.7)
        material = WOOD if i % 3 else WOOD_DARK
        nodes.append(cylinder("Stake%d" % i, rounded([-SET_BACK, height / 2, z]), STAKE_DIAMETER, height, material,
                              [lean, 0, 0]))
        nodes.append(box("Tip%d" % i, rounded([-SET_BACK, height + 0.06, z]), [0.2, 0.2, 0.2], STAKE_TIP, [45, 0, 45]))
    return nodes


def beams():
    """Two rails binding the stakes on the enemies' side, held by iron bands."""
    nodes = []
    length = 2 * BARRICADE_HALF_WIDTH + 0.4
    for i, y in enumerate([0.6, 1.55]):
        nodes.append(box("Rail%d" % i, rounded([0.19 - SET_BACK, y, 0]), [0.12, 0.16, length], WOOD_DARK))
        for j, z in enumerate([-2.2, 0, 2.2]):
            nodes.append(box("Band%d_%d" % (i, j), rounded([0.21 - SET_BACK, y, z]), [0.14, 0.2, 0.08], IRON))
    return nodes


def spikes():
    """Sharpened logs leaning out towards the enemies, crossed in pairs."""
    nodes = []
    for i, z in enumerate([-2.4, -1.2, 0, 1.2, 2.4]):
        for side, tilt in (("A", 18), ("B", -18)):
            # Leaning 50 degrees from upright towards +x, splayed a little to either side.
            nodes.append(cylinder("Spike%d%s" % (i, side), rounded([0.75 - SET_BACK, 0.55, z]), 0.16, 1.8, WOOD,
                                  [tilt, 0, -50]))
        nodes.append(box("SpikeTip%dA" % i, rounded([1.45 - SET_BACK, 1.05, z + 0.3]), [0.12, 0.12, 0.12], STAKE_TIP,
                         [45, 0, 45]))
        nodes.append(box("SpikeTip%dB" % i, rounded([1.45 - SET_BACK, 1.05, z - 0.3]), [0.12, 0.12, 0.12], STAKE_TIP,
                         [45, 0, 45]))
    return nodes


def pennant():
    """A blue pennant over the middle, so the palisade reads as the player's."""
    return [cylinder("PennantPole", [-0.1 - SET_BACK, 1.8, 0], 0.06, 3.6, IRON),
            box("Pennant", [-0.1 - SET_BACK, 3.25, -0.4], [0.03, 0.45, 0.75], BANNER)]


def barricade():
    hitbox = {"name": "Hitbox", "layer": CASTLE_LAYER, "position": [0.2 - SET_BACK, 1.1, 0],
              "scale": [0.6, 2.2, 2 * BARRICADE_HALF_WIDTH + 0.3], "components": [component("BoxCollider")]}
    mound = box("Mound", [0.1 - SET_BACK, 0.06, 0], [1.1, 0.14, 2 * BARRICADE_HALF_WIDTH + 0.8], EARTH)
    return {"name": "Barricade", "components": [
        component("DamageHandler", "health", maxHealth=BARRICADE_HEALTH),
        component("AttackReceiver", "receiver"),
        component("ObstacleDefence", "defence", Receiver=ref("receiver"), damageHandler=ref("health")),
        component("Obstacle", "palisade"),
        component("ObstaclesPresetView", ObstacleDefence=ref("defence"), obstacles=[ref("palisade")])],
        "children": [mound] + stakes() + beams() + spikes() + pennant() + [hitbox]}


def burst(name, speed, lifetime, size, count, start, end, gravity=0.0, rotation=(-90, 0, 0)):
    return {"name": name, "rotation": list(rotation), "components": [component(
        "ParticleSystem", playOnAwake=False, looping=False, duration=0.1, emissionRate=0, burstCount=count,
        startLifetime=lifetime, startSpeed=speed, startSize=size[0], endSize=size[1], gravityModifier=gravity,
        shapeAngle=80, shapeRadius=0.3, startColor=start, endColor=end)]}


def explosion():
    """A fire-orange fireball, sparks flung high, and a puff of dark smoke; played once."""
    return {"name": "Explosion", "id": "explosion", "position": [0, 0.3, 0], "children": [
        burst("fireball", 4.2, 0.6, (0.7, 0.15), 90, [1, 0.78, 0.25, 1], [0.95, 0.25, 0.04, 0]),
        burst("sparks", 8.5, 0.9, (0.14, 0.03), 60, [1, 0.92, 0.55, 1], [1, 0.45, 0.05, 0], gravity=0.8),
        burst("smoke", 1.6, 1.5, (0.6, 1.3), 36, [0.24, 0.21, 0.2, 0.85], [0.35, 0.33, 0.32, 0], gravity=-0.05)]}


def mine():
    glow = {"name": "Embers", "position": [0, 0.3, 0], "rotation": [-90, 0, 0], "components": [component(
        "ParticleSystem", emissionRate=8, startLifetime=0.9, startSpeed=0.45, startSize=0.1, endSize=0.02,
        shapeAngle=20, shapeRadius=0.2, startColor=[1, 0.72, 0.25, 1], endColor=[1, 0.3, 0.05, 0])]}
    studs = [box("Stud%d" % i, rounded([0.5 * math.cos(a), 0.22, 0.5 * math.sin(a)]), [0.12, 0.08, 0.12], MINE_RIM)
             for i, a in enumerate(k * math.pi / 3 for k in range(6))]
    hitbox = {"name": "Hitbox", "layer": CASTLE_LAYER, "position": [0, 0.15, 0], "scale": [1.3, 0.3, 1.3],
              "components": [component("BoxCollider")]}
    return {"name": "Mine", "components": [
        component("DamageHandler", "health", maxHealth=MINE_HEALTH),
        component("AttackReceiver", "receiver"),
        component("ObstacleDefence", "defence", Receiver=ref("receiver"), damageHandler=ref("health")),
        component("Exploder", "exploder", explodeFX=ref("explosion"), explosionRadius=MINE_RADIUS,
                  attackSetup={"initialDamage": MINE_DAMAGE, "initialAttackModifiers": ["Explosive"]}),
        component("ExplosionSound"),
        component("Mine", "mine", exploder=ref("exploder"), explodeFX=ref("explosion")),
        component("ObstaclesPresetView", ObstacleDefence=ref("defence"), obstacles=[ref("mine")])],
        "children": [
            cylinder("Case", [0, 0.11, 0], 1.3, 0.22, MINE_CASE),
            cylinder("Rim", [0, 0.23, 0], 1.05, 0.04, MINE_RIM),
            cylinder("Glow", [0, 0.26, 0], 0.7, 0.04, MINE_GLOW),
            {"name": "Fuse", "position": [0, 0.3, 0], "scale": [0.26, 0.18, 0.26],
             "components": [component("MeshRenderer", mesh="Sphere", materials=[MINE_GLOW])]},
            glow] + studs + [hitbox, explosion()]}


HEADERS = {
    "Barricade": "// Generated by scripts/make-obstacle-templates.py: a wooden palisade across the lane that\n"
                 "// holds the enemies until they break it. Edit the script and re-run it.\n",
    "Mine": "// Generated by scripts/make-obstacle-templates.py: a dark disc with a glowing top that blows up\n"
            "// when the enemies break it. Edit the script and re-run it.\n",
}


def main():
    known = registered_types()
    folder = ASSETS / "Obstacles"
    folder.mkdir(exist_ok=True)
    for tree in (barricade(), mine()):
        check_known(tree, known)
        (folder / (tree["name"] + ".json")).write_text(HEADERS[tree["name"]] + dump(tree) + "\n")


if __name__ == "__main__":
    main()
