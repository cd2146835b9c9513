"""The suites' own checks: reading the bot's line, the coins a level can pay, the save as the
game reads it, and the verdict on one kill."""

import json
import os
import stat
import tempfile
import textwrap
import unittest

from botrun import SaveUnreadable, parse_level_line, read_save
from kill import judge_kill
from rewards import max_level_rewards

LINE = ("[info] autoplay: level 12 (level_09) won in 31.7 s, +154 coins, wallet 256, 9 shots, "
        "19 kills, castle health 1317/1500")


class LevelLineTest(unittest.TestCase):
    def test_the_figures_are_read_and_older_lines_still_read(self):
        cases = [
            (LINE, (12, "level_09", True, 31.7, 154, 256, 9, 19, 1317, 1500)),
            ("autoplay: level 3 (tutorial_3) lost in 8.0 s, +10 coins, wallet 0",
             (3, "tutorial_3", False, 8.0, 10, 0, None, None, None, None)),
            ("autoplay: level 4 (level_01) lost in 9.5 s, +15 coins, wallet 20, 2 shots, "
             "0 kills, castle health ?", (4, "level_01", False, 9.5, 15, 20, 2, 0, None, None)),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                p = parse_level_line(text)
                self.assertEqual((p.level, p.level_id, p.won, p.seconds, p.coins, p.wallet,
                                  p.shots, p.kills, p.health, p.max_health), expected)

    def test_other_lines_are_not_levels(self):
        for text in ("autoplay: a level was left, +0 coins, wallet 5",
                     "[info] Loading level 4 with id: level_01, area: Meadow", ""):
            with self.subTest(text=text):
                self.assertIsNone(parse_level_line(text))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(textwrap.dedent(text))


class RewardsTest(unittest.TestCase):
    def test_completion_or_failure_coins_plus_every_enemy(self):
        with tempfile.TemporaryDirectory() as assets:
            write(f"{assets}/Configs/coin_rewards.json", """
                {"UnitCosts": [{"type": "A", "cost": 3}, {"type": "B", "cost": 10}],
                 "PerCompletedLevel": 60, "PerFailedLevel": 15}""")
            write(f"{assets}/Configs/level_x.json", """
                [{"LevelId": "waves", "AreaId": "Field", "BasicCompletedCoins": 0,
                  "BasicFailedCoins": 0}]""")
            write(f"{assets}/Configs/level_y.json", """
                [{"LevelId": "placeholders", "AreaId": "Field", "BasicCompletedCoins": 5,
                  "BasicFailedCoins": 40}]""")
            write(f"{assets}/Settings/EnemyWaves.json", """
                // a comment line, as the shipped file has
                {"levels": [{"levelId": "waves", "groups": [{"unitType": "A", "count": 4},
                                                            {"unitType": "C", "count": 2}]}]}""")
            write(f"{assets}/Areas/Field.json", """
                {"a": {"unitType": "B"}, "b": {"unitType": "A"}}""")
            self.assertEqual(max_level_rewards(assets),
                             # 60 for completing (0 means the global) + 4 x 3, C unpriced;
                             # 40 for failing beats 5 for completing, + 10 + 3.
                             {"waves": 72, "placeholders": 53})


class ReadSaveTest(unittest.TestCase):
    """The save tool is stood in for by a script that prints the file or fails on it."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.dir = self.folder.name
        self.tool = os.path.join(self.dir, "tool")
        write(self.tool, """\
            #!/bin/sh
            # "save dump FILE": prints FILE when it starts with "{", as a good save would.
            [ -f "$3" ] || { echo "$3 does not exist" >&2; exit 2; }
            head -c1 "$3" | grep -q '{' || { echo "$3 is not a save file" >&2; exit 2; }
            cat "$3"
            """)
        os.chmod(self.tool, os.stat(self.tool).st_mode | stat.S_IEXEC)

    def save(self, name, text):
        with open(os.path.join(self.dir, name), "w") as f:
            f.write(text)

    def test_the_file_the_game_would_read(self):
        self.assertIsNone(read_save(self.tool, self.dir))
        self.save("save.dat.bak", json.dumps({"LevelSave": {"Level": 3}}))
        self.assertEqual(read_save(self.tool, self.dir), ({"LevelSave": {"Level": 3}},
                                                          "save.dat.bak"))
        self.save("save.dat", json.dumps({"LevelSave": {"Level": 4}}))
        self.assertEqual(read_save(self.tool, self.dir)[1], "save.dat")

    def test_a_bad_save_is_reported_not_passed_over_for_the_backup(self):
        self.save("save.dat.bak", json.dumps({"LevelSave": {"Level": 3}}))
        self.save("save.dat", "garbage")
        with self.assertRaisesRegex(SaveUnreadable, "not a save file"):
            read_save(self.tool, self.dir)


class Line:
    def __init__(self, level, level_id, won, coins):
        self.level, self.level_id, self.won, self.coins = level, level_id, won, coins


class JudgeKillTest(unittest.TestCase):
    REWARDS = {"a": 100, "b": 150}

    def test_cases(self):
        won_a = Line(5, "a", True, 90)
        lost_b = Line(6, "b", False, 20)
        cases = [
            # name, start level, start coins, lines, saved level, saved coins, problems, uncommitted
            ("killed in the start-up", 5, 50, [], 5, 50, [], False),
            ("won and committed", 5, 50, [won_a], 6, 140, [], False),
            ("won, commit still on its way", 5, 50, [won_a], 5, 50, [], True),
            ("spent on upgrades", 5, 50, [won_a, lost_b], 6, 10, [], False),
            ("went back past the level in progress", 5, 50, [won_a, Line(6, "b", True, 150)],
             5, 50, ["the save holds level 5"], False),
            ("went back before its start", 5, 50, [], 4, 50, ["the save holds level 4"], False),
            ("coins from nowhere", 5, 50, [won_a], 6, 141, ["141 coins saved"], False),
            ("a level paying beyond its configuration", 5, 50, [Line(5, "a", True, 101)], 6,
             151, ["configuration pays at most 100"], False),
            ("a level the configuration does not know", 5, 50, [Line(5, "z", True, 1)], 6, 51,
             ["unknown id z"], False),
            ("began elsewhere than the save said", 5, 50, [Line(7, "a", True, 1)], 8, 51,
             ["the run began at level 7"], False),
        ]
        for name, level, coins, lines, saved_level, saved_coins, expected, uncommitted in cases:
            with self.subTest(name):
                problems, pending = judge_kill(level, coins, lines, saved_level, saved_coins,
                                               self.REWARDS)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, text in zip(problems, expected):
                    self.assertIn(text, problem)
                self.assertEqual(pending, uncommitted)


if __name__ == "__main__":
    unittest.main()
