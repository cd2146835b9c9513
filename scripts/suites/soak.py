"""The soak: N levels of the bot in one run, the save read back after every level, the log
free of faults and the resident memory flat: at the end the run holds little more than a new
process playing on from its save. See docs/performance.md ("Soak")."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from botrun import SaveUnreadable, play_levels, read_save, save_progress, suite_arguments
from rewards import max_upgrades, serialization_version

MIB = 1024
# Far beyond what a commit takes even on a loaded machine, while the game plays on.
SAVE_CATCH_UP_SECONDS = 10.0
# What the run may hold beyond a new process on its save: areas played before and kept, the
# allocator's freed pages (docs/performance.md, "Soak").
HELD_OVER_KIB = 16 * MIB


def main():
    parser = suite_arguments("levels")
    parser.add_argument("--upgraded", action="store_true",
                        help="start from a save with every castle upgrade at its highest level")
    parser.add_argument("--rss-csv", help="write the memory samples here, as they are taken")
    parser.add_argument("--max-seconds", type=float,
                        help="stop after the first level line past this time, and say so")
    args = parser.parse_args()

    if args.upgraded:
        write_upgraded_save(args.exe, args.assets, args.data)

    def check_save(line, text):
        # Saves are written on a worker thread: the one made as the level completed may still
        # be on its way when the level is left, so the save is read until it has caught up.
        expected = line.level + 1 if line.won else line.level
        deadline = time.monotonic() + SAVE_CATCH_UP_SECONDS
        while True:
            try:
                stored = read_save(args.exe, args.data)
                if stored is not None:
                    saved_level, _, _ = save_progress(stored[0])
                    if saved_level >= expected:
                        return None
                    found = f"holds level {saved_level}, not {expected}"
                else:
                    found = "does not exist"
            except SaveUnreadable as error:
                return f"after '{text.strip()}' the save does not decode: {error}"
            if time.monotonic() > deadline:
                return (f"{SAVE_CATCH_UP_SECONDS:.0f} s after '{text.strip()}' the save "
                        f"still {found}")
            time.sleep(0.05)

    csv = open(args.rss_csv, "w", buffering=1) if args.rss_csv else None
    if csv:
        csv.write("left,level,rss_kib,peak_kib,seconds\n")
    write = (lambda sample: csv.write(",".join(str(v) for v in sample) + "\n")) if csv else None
    played = play_levels(args.exe, args.data, args.seed, args.levels, check_save,
                         args.max_seconds, write)
    left = len(played.lines)
    wins = sum(1 for line in played.lines if line.won)
    cut = f" (stopped at the time limit of {args.max_seconds:.0f} s)" if played.cut_short else ""
    print(f"soak: {left} of {args.levels} levels ({wins} won) in {played.seconds:.0f} s{cut}, "
          f"{played.seconds / max(left, 1):.2f} s a level, seed {args.seed}")
    problems = played.problems
    if not problems and played.samples:
        problems += check_memory(args.exe, args.data, args.seed, played)
    for problem in problems:
        print(f"soak FAILED: {problem}", file=sys.stderr)
    return 1 if problems else 0


def write_upgraded_save(exe, assets, data):
    """A save of a new game whose castle has every upgrade, packed into `data`."""
    document = {"header": {"saveDate": {"$date": int(time.time() * 1000)},
                           "serializationVersion": serialization_version(assets)}}
    for record, level in max_upgrades(assets).items():
        document[record] = {"CurrentLevel": level}
    os.makedirs(data, exist_ok=True)
    text = os.path.join(data, "upgraded.json")
    with open(text, "w") as out:
        json.dump(document, out)
    subprocess.run([exe, "save", "pack", text, os.path.join(data, "save.dat")], check=True,
                   stdout=subprocess.DEVNULL)
    os.remove(text)


def check_memory(exe, data, seed, played):
    """The resident memory after the last level against a new process on a copy of the save,
    sampled the same way at its first level line: what the run holds beyond that is what its
    earlier levels left behind."""
    mib = lambda kib: f"{kib / MIB:.1f} MiB"
    samples = played.samples
    quarter = samples[len(samples) // 4]
    print(f"soak: resident {mib(samples[0][2])} after level line 1, {mib(quarter[2])} after "
          f"{quarter[0]}, {mib(samples[-1][2])} after {samples[-1][0]}; peak {mib(played.peak_kib)}")
    fresh_data = tempfile.mkdtemp(prefix="bowhold-soak-fresh.")
    try:
        stored = read_save(exe, data)
        if stored is None:
            return ["no save to start the new process from"]
        shutil.copy(os.path.join(data, stored[1]), os.path.join(fresh_data, "save.dat"))
        fresh = play_levels(exe, fresh_data, seed, 1)
    finally:
        shutil.rmtree(fresh_data, ignore_errors=True)
    if fresh.problems or not fresh.samples:
        return [f"the new process on the save: {p}" for p in fresh.problems] or [
            "the new process on the save left no level"]
    held = samples[-1][2] - fresh.samples[0][2]
    print(f"soak: a new process on the save holds {mib(fresh.samples[0][2])} after its first "
          f"level: the run holds {mib(held)} more (bound {mib(HELD_OVER_KIB)})")
    if held > HELD_OVER_KIB:
        return [f"after {samples[-1][0]} levels the run holds {mib(held)} more than a new process "
                f"playing on from its save (bound {mib(HELD_OVER_KIB)}): earlier levels left "
                f"memory behind"]
    return []


if __name__ == "__main__":
    sys.exit(main())
