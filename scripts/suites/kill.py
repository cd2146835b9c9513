"""Kills: N runs of the bot on one data folder, each ended by SIGKILL at a random moment and
followed by the next run on the same folder. After every kill:

- the save decodes: "save.dat" whenever it exists, else its backup "save.dat.bak" (a kill
  between a commit's two renames leaves only the backup, which the game then reads); once a
  save has been written one of them always exists;
- the level number never goes back by more than the level in progress: the saved level is at
  least the level the run started at, and at least the level before the one it was playing
  when killed (the one after the last level its log says it won). A level counts as in
  progress until its completion is committed: the save is written on a worker thread, and on
  the fast clock a level's two seconds of result window can pass before the commit does;
- no coin appears from nowhere: the coins held are at most those held before the run plus the
  coins of the levels the run's log says were left, and no level's coins exceed the most its
  configuration can pay (its completion or failure coins and every enemy's kill reward);
- the next run starts at the saved level.
See docs/performance.md ("Kills")."""

import random
import signal
import sys
import threading
import time

from botrun import BotRun, SaveUnreadable, parse_level_line, read_save, save_progress, suite_arguments
from rewards import max_level_rewards, start_wallet


def play_until_killed(exe, data, seed, delay):
    """One run killed after `delay` seconds; returns its parsed level lines."""
    run = BotRun(exe, data, seed)
    lines = []
    reader = threading.Thread(target=lambda: lines.extend(run.lines()), daemon=True)
    reader.start()
    time.sleep(delay)
    run.process.send_signal(signal.SIGKILL)
    run.process.wait()
    reader.join()
    return [p for p in (parse_level_line(line) for line in lines) if p is not None], run


def judge_kill(level, coins, lines, saved_level, saved_coins, rewards):
    """The problems of one kill: the run started at `level` holding `coins`, logged `lines`
    and left a save of `saved_level` holding `saved_coins`; and whether the last level it won
    was not yet committed."""
    problems = []
    if lines and lines[0].level != level:
        problems.append(f"the run began at level {lines[0].level}, the save said {level}")
    playing = level
    brought = 0
    for line in lines:
        if line.won:
            playing = max(playing, line.level + 1)
        brought += line.coins
        most = rewards.get(line.level_id)
        if most is None:
            problems.append(f"level {line.level} has the unknown id {line.level_id}")
        elif line.coins > most:
            problems.append(f"level {line.level} ({line.level_id}) brought {line.coins} coins, "
                            f"its configuration pays at most {most}")
    if saved_level < max(level, playing - 1):
        problems.append(f"the save holds level {saved_level}, the run began at level {level} "
                        f"and was playing level {playing}")
    if saved_coins > coins + brought:
        problems.append(f"{saved_coins:.0f} coins saved, but the run began with {coins:.0f} and "
                        f"its levels brought {brought}")
    return problems, playing > level and saved_level == playing - 1


def main():
    parser = suite_arguments("kills")
    parser.add_argument("--max-delay", type=float, default=4.0,
                        help="longest run before its kill, seconds (uniform from 0.02)")
    args = parser.parse_args()
    args.start_coins = float(start_wallet(args.assets))

    rewards = max_level_rewards(args.assets)
    chance = random.Random(args.seed)
    level, coins = 1, args.start_coins
    problems = []
    levels_logged = 0
    from_backup = 0
    in_flight = 0
    saw_save = False
    started = time.monotonic()
    for kill in range(1, args.kills + 1):
        delay = chance.uniform(0.02, args.max_delay)
        ended, run = play_until_killed(args.exe, args.data, args.seed + kill, delay)
        where = f"kill {kill} (after {delay:.2f} s)"
        levels_logged += len(ended)
        try:
            found = read_save(args.exe, args.data)
        except SaveUnreadable as error:
            problems.append(f"{where}: the save does not decode: {error}")
            break
        if found is None:
            if saw_save:
                problems.append(f"{where}: no save left in the data folder")
                break
            # Killed before the first commit: the restart is a new game.
            saved_level, saved_coins = 1, args.start_coins
        else:
            saw_save = True
            saved_level, saved_coins, _ = save_progress(found[0])
            saved_coins = args.start_coins if saved_coins is None else saved_coins
            from_backup += found[1] != "save.dat"
        found_problems, uncommitted = judge_kill(level, coins, ended, saved_level, saved_coins,
                                                 rewards)
        problems += [f"{where}: {problem}" for problem in found_problems]
        in_flight += uncommitted
        level, coins = saved_level, saved_coins
        if len(problems) >= 10:
            break
    elapsed = time.monotonic() - started
    print(f"kill: {kill} kills in {elapsed:.0f} s ({elapsed / kill:.2f} s each), "
          f"{levels_logged} levels left in all, the save at level {level} with {coins:.0f} coins; "
          f"{from_backup} restarts read the backup, {in_flight} found the last level won not yet "
          f"committed; seed {args.seed}")
    for problem in problems:
        print(f"kill FAILED: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
