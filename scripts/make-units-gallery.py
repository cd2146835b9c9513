#!/usr/bin/env python3
"""Writes assets/Scenes/UnitsGallery.json: every unit model, arrow and effect template placed in one
lit scene, so that a change to a template can be looked at with
    bowhold --scene UnitsGallery --frames 30 --screenshot gallery.png
Scenes cannot refer to templates, so the scene holds copies; re-run this after editing a template.
`--close-up NAME` writes the same scene as Scenes/NAME.json with the camera near the units."""
import argparse
import copy

from templatelib import ASSETS, dump, load

# Allies stand at the castle's end (-x) facing the field, enemies face the castle, as in a level.
UNITS = [("AllyArcher", -6.6, 90), ("AllyMelee", -4.6, 90), ("EnemyMelee", -1.2, -90),
         ("EnemyArcher", 0.9, -90), ("EnemyShield", 3.0, -90), ("EnemyHeavy", 5.4, -90)]
ARROWS = ["Default", "Ice", "Fire", "Firework"]
EFFECTS = ["Burning", "Frozen", "FireworkBurst", "HitSparks", "DeathDust"]
MATERIALS = ["Frozen", "Burnt", "Dead"]
CAMERAS = {"wide": ([-0.5, 2.4, -9.2], [9, 0, 0], 50), "closeup": ([-2.2, 1.6, -4.6], [8, 0, 0], 45)}


def prefixed(tree, prefix):
    """A copy whose ids and references are unique within the scene."""
    tree = copy.deepcopy(tree)

    def walk(v):
        if isinstance(v, dict):
            for key in ("id", "ref"):
                if isinstance(v.get(key), str):
                    v[key] = prefix + v[key]
            for x in v.values():
                walk(x)
        elif isinstance(v, list):
            for x in v:
                walk(x)
    walk(tree)
    return tree


def looping(tree):
    """One-shot effects replay for ever in the gallery, so a screenshot at any frame shows them."""
    if isinstance(tree, dict):
        if tree.get("type") == "ParticleSystem":
            fields = tree.setdefault("fields", {})
            burst = fields.get("burstCount", 0)
            if not fields.get("looping", True) and burst:
                fields.update(looping=True, playOnAwake=True, emissionRate=burst * 1.5)
        for x in tree.values():
            looping(x)
    elif isinstance(tree, list):
        for x in tree:
            looping(x)
    return tree


def placed(tree, position, rotation=None):
    tree = dict(tree)
    tree["position"] = position
    if rotation is not None:
        tree["rotation"] = rotation
    return tree


def swatch(name, x):
    desc = load("Materials/" + name)
    return {"name": name + " Swatch", "position": [x, 0.3, -2.6], "scale": [0.5, 0.5, 0.5],
            "components": [{"type": "MeshRenderer", "fields": {"mesh": "Sphere", "materials": [desc]}}]}


def environment(camera):
    position, rotation, fov = CAMERAS[camera]
    return [
        {"name": "Environment", "components": [{"type": "RenderSettings", "fields": {
            "skybox": {"name": "GallerySky", "colors": [
                {"name": "_SkyColor", "value": [0.27, 0.49, 0.83, 1]},
                {"name": "_HorizonColor", "value": [0.82, 0.88, 0.94, 1]},
                {"name": "_GroundColor", "value": [0.42, 0.40, 0.37, 1]}],
                "floats": [{"name": "_Exponent", "value": 0.55}]},
            "sun": {"ref": "sun"}, "ambientMode": "Trilight",
            "ambientSkyColor": [0.50, 0.60, 0.78, 1], "ambientEquatorColor": [0.46, 0.47, 0.46, 1],
            "ambientGroundColor": [0.30, 0.27, 0.23, 1],
            "fog": True, "fogMode": "Linear", "fogColor": [0.82, 0.88, 0.94, 1],
            "fogStartDistance": 18, "fogEndDistance": 70}}]},
        {"name": "Sun", "id": "sun", "rotation": [42, 28, 0], "components": [
            {"type": "Light", "fields": {"color": [1.0, 0.95, 0.85, 1], "intensity": 1.15,
                                         "shadows": "Soft", "shadowStrength": 0.8}}]},
        {"name": "Main Camera", "position": position, "rotation": rotation, "components": [
            {"type": "Camera", "fields": {"fieldOfView": fov, "backgroundColor": [0.5, 0.6, 0.75, 1]}}]},
        {"name": "Ground", "scale": [6, 1, 4], "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Plane", "castShadows": False,
                                                "materials": [{"name": "Grass", "color": [0.45, 0.61, 0.34, 1]}]}},
            {"type": "BoxCollider", "fields": {"center": [0, -0.5, 0], "size": [60, 1, 40]}}]},
    ]


def scene(camera):
    objects = environment(camera)
    for name, x, yaw in UNITS:
        objects.append(placed(prefixed(load("Units/Models/" + name), name + "."), [x, 0, 0], [0, yaw, 0]))
    for i, name in enumerate(ARROWS):
        arrow = prefixed(load("Arrows/" + name), "Arrow" + name + ".")
        objects.append(placed(arrow, [-3.4 + 1.2 * i, 2.5, -1.8], [0, 90, 0]))
    # Scaled as the aiming line scales its dots: shrinking along the arc, flat in z.
    dots = [dict(placed(load("Arrows/TrajectoryDot"), [1.6 + 0.4 * i, 2.4 + 0.3 * i - 0.05 * i * i, -1.8]),
                 scale=[1 - i / 8, 1 - i / 8, 0]) for i in range(8)]
    objects.append({"name": "Trajectory", "children": dots})
    for i, name in enumerate(EFFECTS):
        effect = looping(prefixed(load("Effects/" + name), "Effect" + name + "."))
        high = name == "FireworkBurst"
        objects.append(placed(effect, [7.5, 3.8, 6.0] if high else [-1.6 + 1.5 * i, 0.1, -2.6]))
    objects += [swatch(name, -5.6 + 0.8 * i) for i, name in enumerate(MATERIALS)]
    return objects


def write(name, camera):
    body = ",\n".join(dump(o, 8) for o in scene(camera))
    text = ("// Generated by scripts/make-units-gallery.py from the unit, arrow and effect templates:\n"
            "// edit those and re-run the script. Allies on the left, enemies on the right.\n"
            '{\n    "objects": [\n' + body + "\n    ]\n}\n")
    (ASSETS / "Scenes" / (name + ".json")).write_text(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--close-up", metavar="NAME", help="also write a close-up scene NAME")
    args = parser.parse_args()
    write("UnitsGallery", "wide")
    if args.close_up:
        write(args.close_up, "closeup")


if __name__ == "__main__":
    main()
