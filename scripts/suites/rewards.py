"""What the suites read from the shipped configuration: the most coins each level can bring
(its completion or failure coins and the kill reward of every enemy it sends), the levels'
areas, the starting wallet and the castle upgrades' highest levels."""

import glob
import json
import os
import re


def _read_json(path):
    with open(path) as f:
        text = f.read()
    # The settings files allow whole-line // comments.
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))


def max_level_rewards(assets):
    """{level id: most coins one attempt of it can pay into the wallet}."""
    configs = os.path.join(assets, "Configs")
    coin_rewards = _read_json(os.path.join(configs, "coin_rewards.json"))
    costs = {u["type"]: u["cost"] for u in coin_rewards["UnitCosts"]}
    waves = {w["levelId"]: w["groups"]
             for w in _read_json(os.path.join(assets, "Settings", "EnemyWaves.json"))["levels"]}
    rewards = {}
    for path in glob.glob(os.path.join(configs, "level_*.json")):
        for level in _read_json(path):
            groups = waves.get(level["LevelId"])
            if groups is not None:
                enemies = [(g["unitType"], g.get("count", 1)) for g in groups]
            else:
                enemies = _area_enemies(assets, level["AreaId"])
            kills = sum(costs.get(kind, 0) * count for kind, count in enemies)
            # A level's own coins of 0 mean the global ones.
            completed = level.get("BasicCompletedCoins") or coin_rewards["PerCompletedLevel"]
            failed = level.get("BasicFailedCoins") or coin_rewards["PerFailedLevel"]
            rewards[level["LevelId"]] = max(completed, failed) + kills
    return rewards


def _area_enemies(assets, area):
    """The placeholders of an area template: [(unit type, 1), ...]."""
    with open(os.path.join(assets, "Areas", f"{area}.json")) as f:
        return [(kind, 1) for kind in re.findall(r'"unitType":\s*"([A-Za-z]+)"', f.read())]


def start_wallet(assets):
    """The coins of a game without a save."""
    defaults = _read_json(os.path.join(assets, "Configs", "wallet_defaults.json"))
    return defaults["Currencies"].get("Coin", 0)


def level_areas(assets):
    """{level id: area id}."""
    areas = {}
    for path in glob.glob(os.path.join(assets, "Configs", "level_*.json")):
        for level in _read_json(path):
            areas[level["LevelId"]] = level["AreaId"]
    return areas


UPGRADES = {"CastlesSectionsUpgrades": "CastleSectionsUpgradeSettings.json",
            "CastlesUnitsUpgrades": "CastleUnitsUpgradeSettings.json"}


def max_upgrades(assets):
    """{save record of a castle upgrade: its highest level}."""
    folder = os.path.join(assets, "Settings", "Upgrades")
    return {record: _read_json(os.path.join(folder, name))["MaxLevel"]
            for record, name in UPGRADES.items()}


def serialization_version(assets):
    return _read_json(os.path.join(assets, "Settings", "SerializationVersion.json"))["currentVersion"]
