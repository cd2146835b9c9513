"""Runs of the game with the bot at the controls, and what the suites read from them.

A run is `bowhold --headless --fast --autoplay` on a data folder. Its log (standard error) is
read line by line as the game writes it, so the resident memory can be taken at the moment a
level is left and the save read back right after it.
"""

import argparse
import json
import os
import re
import signal
import subprocess
import time

# The bot's line for every level left; the figures after "wallet" are optional so that logs of
# older builds still read.
LEVEL_LINE = re.compile(
    r"autoplay: level (?P<level>\d+) \((?P<id>[^)]+)\) (?P<result>won|lost) in (?P<seconds>[0-9.]+) s, "
    r"\+(?P<coins>-?\d+) coins, wallet (?P<wallet>\d+)"
    r"(?:, (?P<shots>\d+) shots, (?P<kills>\d+) kills, castle health (?P<health>\d+|\?)(?:/(?P<max>\d+))?)?"
)
# What counts as a fault in a log: an error line, or an exception or crash named in any line.
FAULT_LINE = re.compile(r"^\[error\]|exception|terminate called|Segmentation fault|Assertion", re.I)


class LevelLeft:
    """One parsed level line."""

    def __init__(self, match):
        g = match.groupdict()
        self.level = int(g["level"])
        self.level_id = g["id"]
        self.won = g["result"] == "won"
        self.seconds = float(g["seconds"])
        self.coins = int(g["coins"])
        self.wallet = int(g["wallet"])
        self.shots = int(g["shots"]) if g["shots"] is not None else None
        self.kills = int(g["kills"]) if g["kills"] is not None else None
        known = g["health"] not in (None, "?") and g["max"] is not None
        self.health = int(g["health"]) if known else None
        self.max_health = int(g["max"]) if known else None


def parse_level_line(line):
    match = LEVEL_LINE.search(line)
    return LevelLeft(match) if match else None


def resident_kib(pid):
    """VmRSS and VmHWM (peak) of a live process, in KiB; (None, None) once it is gone."""
    try:
        with open(f"/proc/{pid}/status") as status:
            fields = dict(line.split(":", 1) for line in status if ":" in line)
    except OSError:
        return None, None

    def kib(name):
        value = fields.get(name)
        return int(value.split()[0]) if value else None

    return kib("VmRSS"), kib("VmHWM")


class BotRun:
    """The game playing on `data` until stopped; iterate `lines()` for its log."""

    def __init__(self, exe, data, seed, frames=100_000_000, extra=()):
        os.makedirs(data, exist_ok=True)
        self.log = []
        self.started = time.monotonic()
        self.process = subprocess.Popen(
            [exe, "--headless", "--fast", "--autoplay", "--seed", str(seed), "--frames", str(frames),
             "--data-dir", data, *extra],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE, text=True, errors="replace",
            env={**os.environ, "SDL_AUDIODRIVER": "dummy"})

    @property
    def pid(self):
        return self.process.pid

    def lines(self):
        """Each log line as it comes, until the game closes its standard error."""
        for line in self.process.stderr:
            line = line.rstrip("\n")
            self.log.append(line)
            yield line

    def stop(self, sig=signal.SIGTERM):
        """Ends the run with `sig` (if it still runs) and returns its exit status."""
        if self.process.poll() is None:
            self.process.send_signal(sig)
        for line in self.process.stderr:
            self.log.append(line.rstrip("\n"))
        return self.process.wait()

    def faults(self):
        return [line for line in self.log if FAULT_LINE.search(line)]


class SaveUnreadable(Exception):
    pass


def decode_save(exe, path):
    """The save file at `path` as the save tool reads it; raises SaveUnreadable with the tool's
    words when it does not decode."""
    result = subprocess.run([exe, "save", "dump", path], capture_output=True, text=True,
                            errors="replace")
    if result.returncode != 0:
        raise SaveUnreadable(result.stderr.strip() or f"exit {result.returncode}")
    try:
        return json.loads(result.stdout)
    except json.JSONDecodeError as error:
        raise SaveUnreadable(f"the save tool printed no JSON: {error}") from error


def read_save(exe, folder):
    """(decoded save, file name) as the game reads the folder at start: "save.dat", else its
    backup "save.dat.bak" (a commit moves the old file to the backup before the new one takes
    its name, so for a moment only the backup exists); None when neither exists. Raises
    SaveUnreadable when the file read does not decode."""
    for _ in range(20):
        for name in ("save.dat", "save.dat.bak"):
            path = os.path.join(folder, name)
            before = _identity(path)
            if before is None:
                continue
            try:
                return decode_save(exe, path), name
            except SaveUnreadable:
                # A commit moved or replaced the file while it was read: read the folder again.
                if _identity(path) == before:
                    raise
                break
        else:
            return None
    raise SaveUnreadable(f"the save files in {folder} kept changing while they were read")


def _identity(path):
    try:
        st = os.stat(path)
    except FileNotFoundError:
        return None
    return st.st_ino, st.st_size, st.st_mtime_ns


def save_progress(document):
    """(level number, coins held, coins spent) of a decoded save. A record the save lacks
    reads as the game's default: level 1, no coins held or spent beyond the starting wallet,
    which the caller supplies."""
    level = document.get("LevelSave", {}).get("Level", 1)
    for account in document.get("Wallet", {}).get("Accounts", []):
        if account.get("Type") == "Coin":
            return level, float(account.get("Amount", 0)), float(account.get("Spent", 0))
    return level, None, None


class Played:
    """What `play_levels` saw: one sample per level line, (lines so far, level number, RSS KiB,
    peak KiB, seconds since the start), the run (stopped) and the problems met."""

    def __init__(self, run):
        self.run = run
        self.samples = []
        self.lines = []
        self.problems = []
        self.seconds = 0.0


def play_levels(exe, data, seed, levels, after_level=None, max_seconds=None, on_sample=None):
    """Plays until `levels` level lines (or the first line after `max_seconds`, which sets
    `played.cut_short`), sampling the memory at each and handing the sample to `on_sample`;
    `after_level(line, text)` may return a problem (text), which ends the play."""
    run = BotRun(exe, data, seed)
    played = Played(run)
    played.cut_short = False
    for text in run.lines():
        line = parse_level_line(text)
        if line is None:
            continue
        played.lines.append(line)
        rss, peak = resident_kib(run.pid)
        played.samples.append((len(played.lines), line.level, rss, peak,
                               time.monotonic() - run.started))
        if on_sample:
            on_sample(played.samples[-1])
        problem = after_level(line, text) if after_level else None
        if problem:
            played.problems.append(problem)
            break
        if len(played.lines) >= levels:
            break
        if max_seconds is not None and time.monotonic() - run.started > max_seconds:
            played.cut_short = True
            break
    _, peak = resident_kib(run.pid)
    played.peak_kib = peak
    status = run.stop(signal.SIGTERM)
    played.seconds = time.monotonic() - run.started
    if len(played.lines) < levels and not played.problems and not played.cut_short:
        played.problems.append(f"the game ended (status {status}) after {len(played.lines)} of "
                               f"{levels} levels: {run.log[-1] if run.log else 'no log'}")
    played.problems += [f"log: {text}" for text in run.faults()[:10]]
    return played


def suite_arguments(count):
    """The command line every suite on one data folder shares: the game, how many `count`,
    the folder, the shipped assets and the seed."""
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument(count, type=int)
    parser.add_argument("data")
    parser.add_argument("--assets", required=True)
    parser.add_argument("--seed", type=int, default=1)
    return parser
