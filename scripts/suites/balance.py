"""The balance report: the bot plays the first levels with several seeds, each seed on a data
folder of its own from a new game, and the report gives per level number its win rate, mean
duration, coins earned, arrows shot per kill and castle health left. A level the bot never
won, or always won in under ten seconds, is flagged. See docs/performance.md ("Balance")."""

import argparse
import os
import shutil
import signal
import statistics
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

from botrun import BotRun, parse_level_line

EASY_SECONDS = 10.0


def play(exe, seed, levels, stuck_after, workdir):
    """The level lines of one seed: until it leaves level `levels` won, or loses one level
    `stuck_after` times in a row."""
    data = tempfile.mkdtemp(prefix=f"seed{seed}.", dir=workdir)
    run = BotRun(exe, data, seed)
    attempts = []
    losses = 0
    stuck = None
    for line in run.lines():
        ended = parse_level_line(line)
        if ended is None:
            continue
        attempts.append(ended)
        losses = 0 if ended.won else losses + 1
        if ended.won and ended.level >= levels:
            break
        if losses >= stuck_after:
            stuck = ended.level
            break
    run.stop(signal.SIGTERM)
    faults = run.faults()
    shutil.rmtree(data, ignore_errors=True)
    return seed, attempts, stuck, faults


def report(results, levels):
    by_level = {}
    for _, attempts, _, _ in results:
        for a in attempts:
            by_level.setdefault(a.level, []).append(a)
    print(f"{'level':>5} {'id':<11} {'tries':>5} {'win%':>5} {'mean s':>7} {'coins':>6} "
          f"{'shots/kill':>10} {'castle%':>7}  flag")
    flagged = []
    for number in range(1, levels + 1):
        tries = by_level.get(number, [])
        if not tries:
            print(f"{number:>5} {'-':<11} {0:>5}  not reached")
            continue
        wins = [t for t in tries if t.won]
        shots = sum(t.shots or 0 for t in tries)
        kills = sum(t.kills or 0 for t in tries)
        health = [100.0 * t.health / t.max_health for t in tries
                  if t.health is not None and t.max_health]
        flag = ""
        if not wins:
            flag = "NEVER WON"
        elif len(wins) == len(tries) and max(t.seconds for t in tries) < EASY_SECONDS:
            flag = f"ALWAYS WON UNDER {EASY_SECONDS:.0f} s"
        if flag:
            flagged.append((number, flag))
        per_kill = f"{shots / kills:.2f}" if kills else "-"
        castle = f"{statistics.mean(health):.0f}" if health else "-"
        print(f"{number:>5} {tries[0].level_id:<11} {len(tries):>5} "
              f"{100.0 * len(wins) / len(tries):>5.0f} "
              f"{statistics.mean(t.seconds for t in tries):>7.1f} "
              f"{statistics.mean(t.coins for t in tries):>6.0f} {per_kill:>10} {castle:>7}  {flag}")
    return flagged


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("--levels", type=int, default=30)
    parser.add_argument("--seeds", type=int, default=4)
    parser.add_argument("--stuck-after", type=int, default=5,
                        help="losses of one level in a row that end a seed's run")
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()

    started = time.monotonic()
    workdir = tempfile.mkdtemp(prefix="bowhold-balance.")
    try:
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = list(pool.map(
                lambda seed: play(args.exe, seed, args.levels, args.stuck_after, workdir),
                range(1, args.seeds + 1)))
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    print(f"balance: levels 1-{args.levels}, {args.seeds} seeds, "
          f"{sum(len(r[1]) for r in results)} levels played in {time.monotonic() - started:.0f} s")
    for seed, attempts, stuck, faults in results:
        reached = max((a.level for a in attempts), default=0)
        note = f", stuck at level {stuck}" if stuck else ""
        print(f"  seed {seed}: {len(attempts)} levels played, reached level {reached}{note}")
        for line in faults[:5]:
            print(f"  seed {seed} log: {line}", file=sys.stderr)
    flagged = report(results, args.levels)
    for number, flag in flagged:
        print(f"balance: level {number} flagged: {flag}")
    # The report is for people to read; only faults in a log fail it.
    return 1 if any(r[3] for r in results) else 0


if __name__ == "__main__":
    sys.exit(main())
