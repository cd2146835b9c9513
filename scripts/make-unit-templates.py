#!/usr/bin/env python3
"""Writes the unit templates assets/Units/<UnitType>.json from the models in assets/Units/Models and
the recipes below: the unit's parts (attacker, defence, movement), its views (animator, ragdoll with
joints, breaker, materials, particle anchors), its state graph and, for enemies, its status effects.
Templates cannot include one another, so each holds a copy of its model; edit a model or a recipe,
then re-run this script (and scripts/make-units-gallery.py for the gallery)."""
import copy
import sys

from templatelib import ASSETS, check_known, component, dump, find, load, ref, registered_types, walk

BONES = ["pelvis", "leftHips", "leftKnee", "rightHips", "rightKnee", "leftArm", "leftElbow",
         "rightArm", "rightElbow", "middleSpine", "head"]

# Limits of the joint that hangs each bone from its parent, degrees. Twist is about the bone's
# right (+x): positive turns the limb backwards. Knees and elbows bend one way only; a swing
# limit of a few degrees keeps them from folding sideways.
JOINTS = {
    "leftHips": ("pelvis", -30, 80, 25, 15), "rightHips": ("pelvis", -30, 80, 25, 15),
    "leftKnee": ("leftHips", 0, 120, 4, 4), "rightKnee": ("rightHips", 0, 120, 4, 4),
    "middleSpine": ("pelvis", -25, 35, 12, 12), "head": ("middleSpine", -35, 30, 25, 20),
    "leftArm": ("middleSpine", -80, 60, 60, 30), "rightArm": ("middleSpine", -80, 60, 60, 30),
    "leftElbow": ("leftArm", -120, 0, 4, 4), "rightElbow": ("rightArm", -120, 0, 4, 4),
}

ENEMY, ALLY = "Bot", "Player"
VELOCITY_CHANGE = 2  # engine::ForceMode, which has no names in data

# Allies are moved from the models' layers (8 body, 9 parts) to their own, so the castle's arrows
# waiting at an archer's bow never meet the archer or its neighbours.
ALLY_LAYERS = {8: 11, 9: 12}

# Per unit type: side, unit class, health, walking speed (m/s), attack sets, cooldown (s), the
# colour its status looks replace, and whether it shoots.
UNITS = {
    "EnemyMelee": dict(side=ENEMY, unit="MeleeUnit", health=60, speed=1.7, cooldown=1.2,
                       attacks=[("Slash", 1.1, 8), ("Thrust", 1.3, 10)], main="FoeRed"),
    "EnemyArcher": dict(side=ENEMY, unit="RangeUnit", health=45, speed=1.5, cooldown=2.6,
                        attacks=[("Shot", 9.0, 6)], main="FoeRed", shooter=True),
    "EnemyShield": dict(side=ENEMY, unit="MeleeUnit", health=80, speed=1.4, cooldown=1.4,
                        attacks=[("Bash", 1.1, 9)], main="FoeRed", shield=True),
    "EnemyHeavy": dict(side=ENEMY, unit="MeleeUnit", health=160, speed=1.2, cooldown=2.0,
                       attacks=[("Chop", 1.5, 22)], main="FoeDarkBrown", push=8),
    "AllyMelee": dict(side=ALLY, unit="MeleeUnit", health=100, speed=1.5, cooldown=1.0,
                      attacks=[("Slash", 1.1, 14)], main="FriendBlue"),
    "AllyArcher": dict(side=ALLY, unit="AllyRangeUnit", health=60, main="FriendBlue"),
}

LOOSE_PIECES = ["sword", "axe", "bow", "helmet", "shield", "shieldPlank1", "shieldPlank2",
                "shieldPlank3", "shieldPlank4", "shieldBoss"]


def has_body(tree):
    return any(c["type"] == "Rigidbody" for c in tree.get("components", []))


def main_renderers(model, material):
    """Renderers of the body in the unit's main colour, not those of loose pieces (they leave)."""
    found = []

    def visit(tree, loose):
        loose = loose or tree.get("name") in LOOSE_PIECES
        for c in tree.get("components", []):
            if c["type"] == "MeshRenderer" and not loose and c["fields"]["materials"][0]["name"] == material:
                found.append(c)
        for child in tree.get("children", []):
            visit(child, loose)
    visit(model, False)
    for i, c in enumerate(found):
        c["id"] = "main%d" % i
    return [ref(c["id"]) for c in found]


def animator_view(recipe, model):
    if recipe["unit"] == "AllyRangeUnit":
        return component("RangedUnitAnimator", "unitAnimator", arrow=ref("arrow"),
                         aimingAnimationName="SK_Archer_Load_n_Shot", shootAnimationMoment=0.7)
    return component("FieldUnitAnimator", "unitAnimator", walkAnimationName="Walk", attackAnimationName="Attack",
                     idleAnimationName="Idle")


def renders(tree):
    return any(c["type"] == "MeshRenderer" for c in tree.get("components", []))


def breaker(model):
    """One slice per bone: its first visible part is baked into the slice, which carries the
    bone's other visible parts along; weapons and helmets fly off as they are. The shield's
    pieces stay with the shield, which drops them as it is hit."""
    slices = []
    for bone in BONES:
        tree = find(model, bone)
        looks = [c for c in tree.get("children", []) if renders(c) and not has_body(c)]
        if not looks:
            continue
        looks[0]["id"] = bone + "Look"
        for i, extra in enumerate(looks[1:]):
            extra["id"] = "%sLook%d" % (bone, i + 1)
        slices.append({"skinnedMeshRenderer": ref(looks[0]["id"]), "rigidbodies": [ref(bone)],
                       "transplantationParts": [ref(x["id"]) for x in looks[1:]]})
    pieces = [ref(n) for n in LOOSE_PIECES if find(model, n) and has_body(find(model, n))
              and not n.startswith("shield")]
    return component("RagdollBreaker", "breaker", slices=slices, sliceTemplate="Units/Slice", detachmentParts=pieces)


def rig_model(name, recipe, model):
    """Ids for bones and pieces, joints between bones, particle anchors and the views on `Model`."""
    model = copy.deepcopy(model)
    body = [c for c in model["components"] if c["type"] in ("Rigidbody", "CapsuleCollider")]
    model["components"] = [c for c in model["components"] if c not in body]
    for tree, parent in walk(model):
        bone = tree.get("name")
        if (bone in BONES or bone in LOOSE_PIECES) and has_body(tree) or bone == "arrow":
            tree["id"] = bone
        if bone in JOINTS and has_body(tree):
            connected, low, high, swing1, swing2 = JOINTS[bone]
            tree["components"].append(component(
                "CharacterJoint", connectedBody=ref(connected), axis=[1, 0, 0], swingAxis=[0, 0, 1],
                lowTwistLimit=low, highTwistLimit=high, swing1Limit=swing1, swing2Limit=swing2))
        if bone in ("head", "leftElbow", "rightElbow", "middleSpine") and has_body(tree):
            tree["components"].append(component("ParticlesPlaceholder", bone + "Particles"))
    shield = find(model, "shield")
    if recipe.get("shield") and shield:
        planks = [n for n in ("shieldPlank1", "shieldPlank2", "shieldPlank3", "shieldPlank4", "shieldBoss")
                  if find(shield, n)]
        shield["components"] = shield.get("components", []) + [
            component("AttackReceiver", "shieldReceiver"),
            component("Shield", "shieldParts", rootBody=ref("shieldBoss"), parts=[ref(n) for n in planks])]
    views = [
        component("Animator", "animator", controller="Animations/Humanoid/%s.controller"
                  % ("Archer" if recipe["unit"] != "MeleeUnit" else "Melee")),
        animator_view(recipe, model),
        component("Ragdoll", "ragdoll", ragdollBones={b: ref(b) for b in BONES}),
        breaker(model),
        component("ModelMaterialsController", "materials",
                  targetRenderers=main_renderers(model, recipe["main"])),
    ]
    model["components"] = views + model["components"]
    return model, body


def unit_body(body):
    """The unit's capsule: kinematic, so it follows the walking root (a simulated body would stay
    where physics put it), and upright."""
    rigidbody, capsule = body
    rigidbody = copy.deepcopy(rigidbody)
    rigidbody["fields"].update(isKinematic=True, constraints=112)
    return {"name": "Body", "layer": 8, "components": [rigidbody, capsule]}


def attacker_settings(recipe):
    return {"cooldownDuration": recipe["cooldown"],
            "AttackSets": [{"Id": i, "Distance": d, "Setup": {"initialDamage": dmg}}
                           for i, d, dmg in recipe["attacks"]]}


def unit_parts(name, recipe):
    owner = recipe["side"]
    enemy = ENEMY if owner == ALLY else ALLY
    parts = [component("UnitRoot"),
             component(recipe["unit"], "unit", TargetOwner=owner, ToAttack=enemy),
             component("DamageHandler", "health", maxHealth=recipe["health"]),
             component("AttackReceiver", "receiver"),
             component("UnitDefence", "defence", Receiver=ref("receiver"), damageHandler=ref("health"))]
    if recipe["unit"] == "AllyRangeUnit":
        parts[1]["fields"].update(arrowsAnchor=ref("arrowsAnchor"), rangedUnitAnimator=ref("unitAnimator"),
                                  deathMaterial=load("Materials/Dead"), materialsController=ref("materials"),
                                  animator=ref("animator"), ragdoll=ref("ragdoll"))
        return parts
    parts.append(component("ForwardMovement", "movement", movesSpeed=recipe["speed"], rotationVelocity=360))
    if recipe.get("shooter"):
        parts.append(component("ProjectileUnitAttacker", "attacker", AttackSettings=attacker_settings(recipe),
                               chaser=ref("movement"), shootAnchor=ref("arrowsAnchor"),
                               projectileTemplate="Arrows/Enemy", shootAngle=35, angleRandomness=0.05,
                               speedRandomness=0.05))
    else:
        parts.append(component("UnitAttacker", "attacker", AttackSettings=attacker_settings(recipe),
                               chaser=ref("movement")))
    return parts


def state(name, kind, transitions, **fields):
    return {"name": name, "components": [component(kind, name, transitions=[ref(t) for t in transitions], **fields)]}


def transition(tid, start, end, rules, awaits=False):
    fields = {"startState": ref(start), "endState": ref(end), "rules": [ref(r) for r in rules]}
    if awaits:
        fields["awaitsForStartStateCompletion"] = True
    return component("FromToTransition", tid, **fields)


def brain(recipe):
    """The state graph of a field unit: it waits for a target, walks to it, strikes when in reach
    and its cooldown is over, waits otherwise, and walks again when given a new spot. Any state
    leads to death."""
    push = recipe.get("push", 6)
    rules = [component("AttackChasingRule", "hasTarget", chaser=ref("movement")),
             component("AttackReadinessRule", "inReach", attacker=ref("attacker")),
             component("AttackCooldownRule", "rested", attacker=ref("attacker")),
             component("DeathDamageRule", "killed", damageHandler=ref("health"))]
    transitions = [
        transition("startWalking", "Initial", "Walking", ["hasTarget"]),
        transition("arriveAndStrike", "Walking", "Attacking", ["inReach", "rested"], awaits=True),
        transition("arriveAndWait", "Walking", "Awaiting", ["inReach"], awaits=True),
        transition("walkOnArrival", "Walking", "Walking", ["hasTarget"], awaits=True),
        transition("strike", "Awaiting", "Attacking", ["inReach", "rested"]),
        transition("walkAgain", "Awaiting", "Walking", ["hasTarget"]),
        transition("followAfterStrike", "Attacking", "Walking", ["hasTarget"], awaits=True),
        transition("restAfterStrike", "Attacking", "Awaiting", [], awaits=True),
        component("AnyStateTransition", "die", endState=ref("Dying"), rules=[ref("killed")])]
    states = [
        state("Initial", "InitialState", ["startWalking"]),
        state("Walking", "TargetMovementState", ["arriveAndStrike", "arriveAndWait", "walkOnArrival"],
              chaser=ref("movement"), animator=ref("unitAnimator")),
        state("Awaiting", "AwaitingAttackState", ["strike", "walkAgain"], animator=ref("unitAnimator")),
        state("Attacking", "AttackState", ["followAfterStrike", "restAfterStrike"],
              attacker=ref("attacker"), animator=ref("unitAnimator")),
        state("Dying", "DeathState", [], ragdoll=ref("ragdoll"), materialsController=ref("materials"),
              ragdollPushForce=push, ragdollPushForceMode=VELOCITY_CHANGE, deathMaterial=load("Materials/Dead"))]
    machine = component("StateMachine", "machine", initialState=ref("Initial"), anyStateTransitions=[ref("die")],
                        autoInitialized=True)
    return {"name": "Brain", "components": [machine] + rules + transitions, "children": states}


def effects():
    """The status machine of an enemy: its look while burning or frozen, picked by the tags of
    the hits it survives."""
    anchors = {"HeadParticlesPlaceholder": "headParticles", "LeftElbowParticlesPlaceholder": "leftElbowParticles",
               "RightElbowParticlesPlatPlaceholder": "rightElbowParticles",
               "BodyParticlesPlaceholder": "middleSpineParticles"}
    common = dict(transitions=[], effectsView=ref("effectsView"), materialsController=ref("materials"))
    states = [
        {"name": "Default", "components": [component("DefaultState", "calm", StateId="Default", **common)]},
        {"name": "Burning", "components": [component(
            "BurningState", "burning", StateId="Burning", burningParticles="Effects/Burning",
            burningMaterial="Materials/Burnt", burnDuration=3.0, **common)]},
        {"name": "Frozen", "components": [component(
            "FrozenState", "frozen", StateId="Frozen", movement=ref("movement"), duration=3.0, slowDegree=0.25,
            frozenMaterial="Materials/Frozen", **common)]}]
    parts = [component("EffectsMachine", "effectsMachine", defaultState=ref("calm"), autoInitialized=True),
             component("EnemyEffectsView", "effectsView", **{k: ref(v) for k, v in anchors.items()}),
             component("EnemyEffectsStarter", unitDefence=ref("defence"), effectsMachine=ref("effectsMachine"),
                       availableEffects=[ref("calm"), ref("burning"), ref("frozen")],
                       stateResolver="Settings/StateResolver", runtimeStateParent=ref("Effects"))]
    return {"name": "Effects", "id": "Effects", "components": parts, "children": states}


def template(name):
    recipe = UNITS[name]
    model, body = rig_model(name, recipe, load("Units/Models/" + name))
    root = {"name": name, "components": unit_parts(name, recipe), "children": [unit_body(body), model]}
    if recipe["unit"] != "MeleeUnit":
        # In front of the chest, clear of the unit's own capsule.
        root["children"].append({"name": "ArrowsAnchor", "id": "arrowsAnchor", "position": [0, 1.45, 0.55]})
    if recipe["unit"] != "AllyRangeUnit":
        root["children"].append(brain(recipe))
    if recipe["side"] == ENEMY:
        root["children"].append(effects())
    if recipe["side"] == ALLY:
        for tree, _ in walk(root):
            if "layer" in tree:
                tree["layer"] = ALLY_LAYERS.get(tree["layer"], tree["layer"])
    return root


def write(name, known):
    tree = template(name)
    check_known(tree, known)
    text = ("// Generated by scripts/make-unit-templates.py from Units/Models/%s and its recipe there:\n"
            "// edit those and re-run the script.\n" % name) + dump(tree) + "\n"
    (ASSETS / "Units" / (name + ".json")).write_text(text)


def enemy_arrow():
    """The enemy archers' arrow: the plain one on a layer of its own (14), which meets neither
    enemies nor their pieces, dealing nothing itself: the archer's attack deals the damage."""
    arrow = load("Arrows/Default")
    for node, _ in walk(arrow):
        if node.get("layer") == 10:
            node["layer"] = 14
        for c in node.get("components", []):
            if c["type"] == "Arrow":
                c["fields"]["attackSetup"] = {"initialDamage": 0, "initialAttackModifiers": ["Base"]}
    (ASSETS / "Arrows" / "Enemy.json").write_text(
        "// Generated by scripts/make-unit-templates.py from Arrows/Default: the enemy archers' arrow.\n"
        + dump(arrow) + "\n")


def main():
    enemy_arrow()
    known = registered_types()
    for name in UNITS:
        write(name, known)
    provider = {"units": ["Units/" + name for name in UNITS]}
    (ASSETS / "Settings" / "UnitProvider.json").write_text(
        "// The unit templates; a template's unit type is the last part of its path.\n" + dump(provider) + "\n")


if __name__ == "__main__":
    main()
