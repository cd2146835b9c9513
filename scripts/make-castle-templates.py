#!/usr/bin/env python3
"""Writes the castle: assets/Castle/Castle.json (the castle root: health, archers, melee
detachment, obstacle row, six section placeholders along -x and the bow the player aims with,
with its trajectory preview) and assets/Arrows/TrajectoryGhostDot.json (a dot of the last shot's
arc), and one template per section kind
in assets/Castle/ (gatehouse, wall, tower, keep), built of stone blocks that each have their own
object so damage can knock them off one by one, plus
assets/Settings/Castle/CastleStructureSettings.json and assets/Scenes/Castle.json (three castles
side by side). Edit the recipes below and re-run this script."""
from templatelib import ASSETS, check_known, component, dump, ref, registered_types

BLOCK_LAYER = 15  # castle blocks; see docs/decisions.md
SECTION_WIDTH = 4.0  # along x; section i is centred at x = -2 - 4i, so the front face is x = 0
FRONT_Z, BACK_Z = -5.0, 5.0  # the camera looks from -z at the -z face
SHELL = 0.8  # depth of the block skin in front of the core
COURSE = 0.75  # height of one course of blocks
GAP = 0.05  # mortar between blocks
PLACEHOLDERS = 6
# Courses from the ground that stay when the castle falls: the plinth and the one above it.
FOUNDATION_COURSES = 2
# kg of a loose stone: the damage view's impulse of 30 N·s sends it up at 7.5 m/s, about 2.5 m
# before it shrinks away.
PART_MASS = 4.0

STONES = [("StoneLight", [0.66, 0.65, 0.62, 1]), ("Stone", [0.57, 0.57, 0.57, 1]),
          ("StoneCool", [0.52, 0.54, 0.58, 1])]
BASE = ("StoneBase", [0.34, 0.34, 0.37, 1])
CORE = ("StoneCore", [0.55, 0.54, 0.52, 1])
WALK = ("Walkway", [0.5, 0.45, 0.39, 1])
WOOD = ("GateWood", [0.38, 0.24, 0.13, 1])
IRON = ("Iron", [0.18, 0.18, 0.2, 1])
SLIT = ("Slit", [0.1, 0.1, 0.12, 1])
FLAG = ("FlagBlue", [0.17, 0.39, 0.8, 1])
GOLD = ("FlagGold", [0.93, 0.74, 0.22, 1])

# Per section kind: wall height (m), its share of the castle's health, how far its face stands
# out towards the camera (towers read as towers), arrow slits, a gate on the +x face, a flag, and
# corbels (a protruding course under the battlements).
SECTIONS = {
    "Gatehouse": dict(height=7.5, health=400, out=0.5, gate=True, flag=True, corbels=True),
    "Wall": dict(height=6.0, health=250),
    "Tower": dict(height=8.25, health=300, out=0.7, slits=True, corbels=True),
    "Keep": dict(height=9.0, health=350, out=0.9, slits=True, corbels=True, flag=True),
}
ORDER = ["Gatehouse", "Wall", "Tower", "Wall", "Tower", "Keep"]
ARCHER_SLOTS = [(-0.7, -3.3), (0.7, -1.1), (-0.7, 1.1), (0.7, 3.3)]  # (x, z) on the walkway

# The bow stands above the front section's battlements, towards the camera, so the game camera
# (behind and above it) sees it turn; it is drawn larger than life to read at battle scale, and
# far enough back that its arrow stays behind the front face (the castle's bounds hold it).
BOW_MOUNT = [-2.4, SECTIONS[ORDER[0]]["height"] + 2.2, FRONT_Z + 0.9]
BOW_SCALE = 2.0
# Half-sizes of the box the volley aims into: 8 m along the field, an enemy's height and more,
# the road's width.
SHOOTING_BOX_EXTENTS = [4, 3, 5]
BOW_WOOD = ("BowWood", [0.47, 0.29, 0.13, 1])
BOW_GRIP = ("BowGrip", [0.2, 0.3, 0.55, 1])
BOW_STRING = ("BowString", [0.95, 0.93, 0.85, 1])
SHAFT = ("ArrowShaft", [0.8, 0.68, 0.46, 1])
FIREWORK = ("FireworkTube", [0.85, 0.2, 0.6, 1])
GHOST_DOT = "Arrows/TrajectoryGhostDot"


def renderer(material, shadows=True):
    fields = {"mesh": "Box", "materials": [{"name": material[0], "color": material[1]}]}
    if not shadows:
        fields["castShadows"] = False
    return component("MeshRenderer", **fields)


def box(name, lo, hi, material, solid=True, part=False):
    """A box from corner `lo` to corner `hi`: the unit cube scaled, on the castle-block layer.
    A solid box gets a collider (unit-sized: the transform's scale sizes it). A `part` is a
    stone damage can knock off: a kinematic body and a collider that stay off until it is
    thrown."""
    size = [round(h - l, 3) for l, h in zip(lo, hi)]
    node = {"name": name, "layer": BLOCK_LAYER,
            "position": [round((l + h) / 2, 3) for l, h in zip(lo, hi)], "scale": size,
            "components": [renderer(material)]}
    if part:
        node["components"] += [component("Rigidbody", mass=PART_MASS, isKinematic=True),
                               dict(component("BoxCollider"), enabled=False), component("SectionPart")]
    elif solid:
        node["components"].append(component("BoxCollider"))
    return node


def course_spans(length, row, start):
    """Block spans along a run of `length` from `start`: whole blocks of about 1 m, every other
    course shifted by half a block so the joints alternate."""
    count = max(1, round(length))
    unit = length / count
    cuts = [start + unit * i for i in range(count + 1)]
    if row % 2:
        cuts = [cuts[0]] + [c + unit / 2 for c in cuts[:-1]] + [cuts[-1]]
    return list(zip(cuts[:-1], cuts[1:]))


def stone(row, col):
    """A tone per block that looks scattered but is the same on every run."""
    return STONES[(row * 131 + col * 71 + row * col * 17) // 7 % len(STONES)]


def front_face(height, out):
    """The block skin on the -z face, `out` metres in front of the wall line, with a darker
    plinth course."""
    blocks = []
    rows = round(height / COURSE)
    for row in range(rows):
        y0, y1 = row * COURSE, (row + 1) * COURSE
        plinth = 0.12 if row == 0 else 0.0
        for col, (x0, x1) in enumerate(course_spans(SECTION_WIDTH, row, -SECTION_WIDTH / 2)):
            lo = [x0 + GAP / 2, y0 + GAP / 2, FRONT_Z - out - plinth]
            hi = [x1 - GAP / 2, y1 - GAP / 2, FRONT_Z + SHELL]
            blocks.append(box("Block%d_%d" % (row, col), lo, hi, BASE if row == 0 else stone(row, col),
                              part=row >= FOUNDATION_COURSES))
    return blocks


def gate_face(height):
    """The +x face of the gatehouse: blocks around a wooden gate with iron bands and a lintel."""
    blocks = []
    rows = round(height / COURSE)
    x0, x1 = SECTION_WIDTH / 2 - SHELL, SECTION_WIDTH / 2
    for row in range(rows):
        y0, y1 = row * COURSE, (row + 1) * COURSE
        for col, (z0, z1) in enumerate(course_spans(BACK_Z - FRONT_Z - SHELL, row, FRONT_Z + SHELL)):
            if y0 < 3.75 and z1 > -1.6 and z0 < 1.6:
                continue
            lo = [x0, y0 + GAP / 2, z0 + GAP / 2]
            hi = [x1 + (0.12 if row == 0 else 0.0), y1 - GAP / 2, z1 - GAP / 2]
            blocks.append(box("GateBlock%d_%d" % (row, col), lo, hi, BASE if row == 0 else stone(row, col + 1)))
    gate = [box("Gate", [x1 - 0.5, 0, -1.3], [x1 + 0.02, 3.0, 1.3], WOOD),
            box("Lintel", [x1 - 0.5, 3.0, -1.6], [x1 + 0.1, 3.75, 1.6], BASE)]
    for i, y in enumerate([0.8, 2.1]):
        gate.append(box("Band%d" % i, [x1, y, -1.3], [x1 + 0.06, y + 0.14, 1.3], IRON, solid=False))
    return blocks + gate


def battlements(height, out, gate):
    """Merlons along the front and back edges (and the +x edge of the gatehouse)."""
    merlons = []
    for edge, (z0, z1) in (("Front", (FRONT_Z - out, FRONT_Z + 0.6)), ("Back", (BACK_Z - 0.6, BACK_Z))):
        for i, x in enumerate([-1.5, -0.5, 0.5, 1.5]):
            merlons.append(box("Merlon%s%d" % (edge, i), [x - 0.3, height, z0], [x + 0.3, height + 0.8, z1],
                               stone(i, 2), part=True))
    if gate:
        x1 = SECTION_WIDTH / 2
        for i in range(5):
            z = FRONT_Z + 1.6 + i * 1.9
            merlons.append(box("MerlonSide%d" % i, [x1 - 0.6, height, z - 0.3], [x1, height + 0.8, z + 0.3],
                               stone(i, 4), part=True))
    return merlons


def corbels(height, out):
    z = FRONT_Z - out
    return [box("Corbel%d" % i, [x0 + GAP, height - COURSE, z - 0.25], [x1 - GAP, height, z],
                BASE, part=True) for i, (x0, x1) in enumerate(course_spans(SECTION_WIDTH, 1, -SECTION_WIDTH / 2))]


def slits(height, out):
    y, z = height * 0.55, FRONT_Z - out
    return [box("Slit%d" % i, [x - 0.09, y, z - 0.02], [x + 0.09, y + 1.1, z + 0.2], SLIT, part=True)
            for i, x in enumerate([-1.0, 1.0])]


def flag(height):
    top = height + 4.2
    return [box("Pole", [0.45, height, -2.05], [0.6, top, -1.9], IRON, solid=False),
            box("Flag", [-1.35, top - 1.25, -2.0], [0.45, top - 0.1, -1.95], FLAG, solid=False),
            box("FlagStripe", [-1.35, top - 0.8, -2.03], [0.45, top - 0.6, -1.92], GOLD, solid=False)]


def archer_slots():
    slots = [{"name": "ArcherSlot%d" % i, "id": "slot%d" % i, "position": [x, 0, z], "rotation": [0, 90, 0],
              "components": [component("UnitPlaceholder", unitType="AllyArcher")]}
             for i, (x, z) in enumerate(ARCHER_SLOTS)]
    return slots


def section(kind):
    r = SECTIONS[kind]
    h = r["height"]
    gate, out = r.get("gate", False), r.get("out", 0.0)
    front = front_face(h, out)
    core_hi_x = SECTION_WIDTH / 2 - (SHELL if gate else 0.0)
    parts = [box("Core", [-SECTION_WIDTH / 2 + 0.02, 0, FRONT_Z + SHELL], [core_hi_x - 0.02, h - 0.12, BACK_Z], CORE),
             box("Walkway", [-SECTION_WIDTH / 2, h - 0.12, FRONT_Z + SHELL], [SECTION_WIDTH / 2, h, BACK_Z], WALK)]
    stones = {"name": "Stones", "children": parts + front + (gate_face(h) if gate else [])}
    top = (battlements(h, out, gate) + (corbels(h, out) if r.get("corbels") else [])
           + (slits(h, out) if r.get("slits") else []))
    children = [stones, {"name": "Battlements", "children": top}]
    if r.get("flag"):
        children.append({"name": "Banner", "children": flag(h)})
    children.append({"name": "Archers", "id": "archers", "position": [0, h, 0],
                     "components": [component("UnitsSpawner", UnitPlaceholders=[ref("slot%d" % i) for i in range(len(ARCHER_SLOTS))])],
                     "children": archer_slots()})
    return {"name": kind, "components": [component("CastleSection", unitsSpawner=ref("archers"), MaxHealth=r["health"]),
                                         component("CastleSectionDamageView")],
            "children": children}


def part(name, center, size, material, tilt=0.0):
    """A visual box of the bow (no collider), turned `tilt` degrees about its x axis."""
    node = {"name": name, "position": center, "scale": size,
            "components": [renderer(material, shadows=False)]}
    if tilt:
        node["rotation"] = [tilt, 0, 0]
    return node


def bow_arrow(name, head_material, head_size):
    """The arrow nocked on the bow, pointing along the anchor's forward (+z). The firework one
    starts hidden: the placeholder switches only on a change of the arrow type."""
    return {"name": name, "id": name[0].lower() + name[1:], "children": [
        part("Shaft", [0, 0, 0.3], [0.04, 0.04, 1.3], SHAFT),
        part("Head", [0, 0, 1.0], head_size, head_material),
        part("Fletching", [0, 0, -0.22], [0.015, 0.16, 0.22], FLAG)]}


def bow():
    """The bow's mount (the game camera follows it) with the anchor that turns with the aim: a
    recurved bow of boxes in the anchor's y-z plane, its string and the nocked arrow; and the
    preview's two lines, launched from the anchor."""
    limbs = []
    for sign, side in ((1, "Upper"), (-1, "Lower")):
        limbs += [part(side + "Limb", [0, sign * 0.42, -0.05], [0.08, 0.5, 0.08], BOW_WOOD, -sign * 12),
                  part(side + "Tip", [0, sign * 0.86, -0.22], [0.06, 0.45, 0.06], BOW_WOOD, -sign * 32)]
    model = {"name": "Model", "scale": [BOW_SCALE] * 3, "children": [
        part("Grip", [0, 0, 0], [0.1, 0.36, 0.1], BOW_GRIP)] + limbs + [
        part("String", [0, 0, -0.32], [0.02, 2.0, 0.02], BOW_STRING),
        {"name": "ArrowPlaceholder", "components": [
            component("ArrowPlaceholder", defaultArrow=ref("defaultArrow"), fireworkArrow=ref("fireworkArrow"))],
         "children": [bow_arrow("DefaultArrow", IRON, [0.09, 0.09, 0.16]),
                      dict(bow_arrow("FireworkArrow", FIREWORK, [0.14, 0.14, 0.3]), active=False)]}]}
    lines = {"name": "Preview", "components": [
        component("TrajectoryDrawer", "trajectoryDrawer", currentTrajectory=ref("currentTrajectory"),
                  lastTrajectory=ref("lastTrajectory"))], "children": [
        {"name": "CurrentTrajectory", "components": [
            component("Trajectory", "currentTrajectory", trajectoryPoint="Arrows/TrajectoryDot")]},
        {"name": "LastTrajectory", "components": [
            component("Trajectory", "lastTrajectory", trajectoryPoint=GHOST_DOT)]}]}
    return {"name": "Bow", "id": "bow", "position": BOW_MOUNT, "children": [
        {"name": "ShootingAnchor", "id": "shootingAnchor", "rotation": [0, 90, 0], "children": [model]},
        lines]}


def shooting_control():
    """The bow's control on the castle root. The shooting line comes from the level's castle
    builder; the camera switcher is added by `castle_cameras`. The archers' range is the aim's
    (ShootSettings), and the correction angle its lower end, so the preview is the volley's arc."""
    return component("ShootingControl", rangeUnitsDetachment=ref("rangeUnits"),
                     inGameCameraSwitcher=ref("inGameCameraSwitcher"), trajectoryDrawer=ref("trajectoryDrawer"),
                     ShootingAnchor=ref("shootingAnchor"), shootingBox={"extents": SHOOTING_BOX_EXTENTS},
                     anchorRotatingSpeed=90, strengthCorrectionAngle=10, unitsMinShootAngle=10,
                     unitsMaxShootAngle=60)


def ghost_dot():
    """A dot of the previous shot's arc: smaller than the live line's, cool blue and not glowing, so
    the two read apart at a glance."""
    return {"name": "TrajectoryGhostDot", "components": [component("TrajectoryPoint")], "children": [
        {"name": "dot", "scale": [0.3, 0.3, 0.3], "components": [component("MeshRenderer", mesh="Sphere", materials=[
            {"name": "TrajectoryGhostDot", "color": [0.35, 0.55, 1, 1]}], castShadows=False)]}]}


# The volley camera: frames the flying arrows from behind and above the castle, looking down the
# field, far enough back that the group's sphere fills this share of the screen's height.
ARROWS_CLOUD_OFFSET = [-6, 9, -24]
ARROWS_CLOUD_FRAMING = 0.55


def castle_cameras(root):
    """Adds the castle's camera parts to the castle root: the home view's aimer (its group is
    filled with the installed sections) and the volley camera (switcher, its aimer and the
    arrows-cloud view, inactive until a volley flies)."""
    root["components"] += [
        component("TargetGroup", "homeGroupMembers"),
        component("CameraAimer", "homeAimer", TargetGroup=ref("homeGroupMembers"), targetRadius=6)]
    cloud = {"name": "ArrowsCloudCamera", "id": "arrowsCloudCamera", "active": False, "components": [
        component("VirtualCamera", "arrowsCloudRig", lookAt=ref("volley"), follow=ref("volley"),
                  followOffset=ARROWS_CLOUD_OFFSET, lens={"fieldOfView": 50}, frameTargetGroup=True,
                  groupFramingSize=ARROWS_CLOUD_FRAMING),
        component("GameVirtualCamera", "arrowsCloudView", type="ArrowsCloud", rigCamera=ref("arrowsCloudRig"))]}
    volley = {"name": "VolleyCamera", "id": "volley", "components": [
        component("TargetGroup", "volleyGroup"),
        component("CameraAimer", "volleyAimer", TargetGroup=ref("volleyGroup"), targetRadius=2),
        component("InGameCameraSwitcher", "inGameCameraSwitcher", cameraAimer=ref("volleyAimer"),
                  arrowsCloudCamera=ref("arrowsCloudView"))], "children": [cloud]}
    root["children"].append(volley)
    return root


# The health bar: a small screen canvas under the castle whose bar the castle keeps over this
# point (castle space: above the front section's battlements, on its camera side), drawn below
# the windows.
HEALTH_BAR_POINT = [-2, 12.5, FRONT_Z]
HEALTH_BAR_SIZE = [160, 16]
HEALTH_BAR_BORDER = 2
HEALTH_FRAME = [0.1, 0.13, 0.2, 0.92]
HEALTH_FILL = [0.33, 0.8, 0.36, 1]


def health_bar():
    """The canvas with the bar (a dark frame, the green fill inside its border) and the point it
    stays over; the bar itself waits for the level's start."""
    fill = {"name": "Fill", "components": [
        component("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1],
                  sizeDelta=[-2 * HEALTH_BAR_BORDER, -2 * HEALTH_BAR_BORDER]),
        component("Image", "healthFill", color=HEALTH_FILL, raycastTarget=False, type="Filled",
                  fillMethod="Horizontal")]}
    bar = {"name": "Bar", "components": [
        component("Image", color=HEALTH_FRAME, raycastTarget=False),
        component("ImageFillProgressBar", "healthProgress", fillImage=ref("healthFill"), initialViewValue=0,
                  progressDuration=0.25)], "children": [fill]}
    panel = {"name": "Panel", "components": [
        component("RectTransform", "healthPanel", sizeDelta=HEALTH_BAR_SIZE)], "children": [bar]}
    canvas = {"name": "HealthBar", "components": [
        component("Canvas", referenceResolution=[1280, 720], matchWidthOrHeight=0.5, sortingOrder=-1),
        component("CastleHealthbar", progressBar=ref("healthProgress")),
        component("WorldAnchoredPanel", anchor=ref("healthBarPoint"), panel=ref("healthPanel"))],
        "children": [panel]}
    return [{"name": "HealthBarPoint", "id": "healthBarPoint", "position": HEALTH_BAR_POINT}, canvas]


def castle():
    melee = [{"name": "Defender%d" % i, "id": "defender%d" % i, "position": [2.2, 0, z], "rotation": [0, 90, 0],
              "components": [component("UnitPlaceholder", unitType="AllyMelee")]} for i, z in enumerate([-3, -1, 1, 3])]
    places = [{"name": "Section%d" % i, "id": "section%d" % i, "position": [-SECTION_WIDTH / 2 - SECTION_WIDTH * i, 0, 0]}
              for i in range(PLACEHOLDERS)]
    return {"name": "Castle", "components": [
        component("DamageHandler", maxHealth=1),
        component("AttackReceiver"),
        component("CastleDefence", "defence"),
        component("CastleDamageView"),
        component("Castle", RangeUnitsDetachment=ref("rangeUnits"), SectionsPlaceholders=[ref(p["id"]) for p in places],
                  meleeDetachment=ref("melee"), ObstaclesParent=ref("obstacles"), Defence=ref("defence")),
        shooting_control()],
        "children": [bow(),
            {"name": "RangeUnits", "id": "rangeUnits", "components": [component("RangeUnitsDetachment")]},
            {"name": "MeleeDetachment", "id": "melee", "components": [
                component("UnitsSpawner", "meleeSlots", UnitPlaceholders=[ref(m["id"]) for m in melee]),
                component("MeleeDetachment", unitsSpawner=ref("meleeSlots"))], "children": melee},
            {"name": "Obstacles", "id": "obstacles", "position": [5, 0, 0], "components": [component("ObstaclesParent")]},
        ] + places + health_bar()}


def showcase():
    """Three castles left to right: the first level (2 sections, 4 archers), the middle (4, 12)
    and the most the upgrades reach (6, 24)."""
    sizes = [(2, 4, 0), (4, 12, 24), (6, 24, 56)]
    sites = [{"name": "Site%d" % i, "id": "site%d" % i, "position": [x, 0, 0]} for i, (_, _, x) in enumerate(sizes)]
    scene = {"objects": [
        {"name": "SceneContext", "components": [
            component("SceneContext"),
            component("TestBattleInstaller", shootSettings="Settings/TestBattleShootSettings")]},
        {"name": "Environment", "components": [component("RenderSettings", **{
            "skybox": {"name": "BattleSky", "colors": [
                {"name": "_SkyColor", "value": [0.27, 0.49, 0.83, 1]},
                {"name": "_HorizonColor", "value": [0.82, 0.88, 0.94, 1]},
                {"name": "_GroundColor", "value": [0.42, 0.4, 0.37, 1]}],
                "floats": [{"name": "_Exponent", "value": 0.55}]},
            "sun": ref("sun"), "ambientMode": "Trilight", "ambientSkyColor": [0.5, 0.6, 0.78, 1],
            "ambientEquatorColor": [0.46, 0.47, 0.46, 1], "ambientGroundColor": [0.3, 0.27, 0.23, 1],
            "fog": True, "fogMode": "Linear", "fogColor": [0.82, 0.88, 0.94, 1],
            "fogStartDistance": 60, "fogEndDistance": 160})]},
        {"name": "Sun", "id": "sun", "rotation": [45, -30, 0], "components": [
            component("Light", color=[1, 0.95, 0.85, 1], intensity=1.15, shadows="Hard", shadowStrength=0.7)]},
        {"name": "Main Camera", "position": [24, 9, -54], "rotation": [6, 0, 0], "components": [
            component("Camera", fieldOfView=46, backgroundColor=[0.5, 0.6, 0.75, 1])]},
        {"name": "Ground", "scale": [24, 1, 16], "position": [24, 0, 0], "components": [
            component("MeshRenderer", mesh="Plane", castShadows=False,
                      materials=[{"name": "Grass", "color": [0.45, 0.61, 0.34, 1]}]),
            component("BoxCollider", center=[0, -0.5, 0], size=[240, 1, 160])]},
    ] + sites + [
        {"name": "Showcase", "components": [component("CastleShowcase", castles=[
            {"site": ref("site%d" % i), "sections": s, "units": u} for i, (s, u, _) in enumerate(sizes)])]}]}
    return scene


def write(path, header, tree, known):
    for node in tree.get("objects", [tree]):
        check_known(node, known)
    (ASSETS / path).parent.mkdir(parents=True, exist_ok=True)
    text = "// Generated by scripts/make-castle-templates.py%s: edit the recipes there and re-run it.\n" % header
    if "objects" in tree:
        text += '{"objects": [\n' + ",\n".join(dump(o, 4) for o in tree["objects"]) + "]}\n"
    else:
        text += dump(tree) + "\n"
    (ASSETS / path).write_text(text)


def main():
    known = registered_types()
    write("Castle/Castle.json", " (the castle root)", castle_cameras(castle()), known)
    write(GHOST_DOT + ".json", " (a dot of the last shot's arc)", ghost_dot(), known)
    for kind in SECTIONS:
        write("Castle/%s.json" % kind, " (a castle section)", section(kind), known)
    write("Scenes/Castle.json", " (the castle at three sizes)", showcase(), known)
    structure = {"castleTemplate": "Castle/Castle", "orderedCastleSections": ["Castle/" + k for k in ORDER]}
    (ASSETS / "Settings" / "Castle").mkdir(parents=True, exist_ok=True)
    (ASSETS / "Settings" / "Castle" / "CastleStructureSettings.json").write_text(
        "// Generated by scripts/make-castle-templates.py: section i is built into placeholder i.\n"
        + dump(structure) + "\n")


if __name__ == "__main__":
    main()
