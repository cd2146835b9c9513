"""The performance figures: benchmarks of the battle stress scene against the bare physics
step of its bodies, the start-up to the home window, the aiming preview's redraw and the save
request through the real worker, then a run of the bot for memory. Each figure is compared
with the last one recorded for the same form (short or long) in docs/performance.md;
`--record` writes the new figures there."""

import argparse
import datetime
import json
import os
import platform
import re
import subprocess
import sys
import tempfile

from botrun import play_levels

BEGIN = "<!-- perf figures: scripts/perf.sh --record rewrites this table -->"
END = "<!-- end of perf figures -->"

# (figure, benchmark run name, unit). Battle frames are 1/60 s of game time, in which physics
# steps 0.83 times on average (every 0.02 s); the bare figures are one step.
BENCHMARKS = [
    ("battle_100_frame", "BM_BattleVolleys/100/20/1000/iterations:300", "us"),
    ("bare_100_step", "BM_BareVolleyStep/100/20/1000/iterations:600", "us"),
    ("battle_400_frame", "BM_BattleVolleys/400/20/1000/iterations:300", "us"),
    ("bare_400_step", "BM_BareVolleyStep/400/20/1000/iterations:600", "us"),
    ("startup_to_home", "BM_StartToHomeWindow/0/iterations:5", "ms"),
    ("preview_redraw", "BM_TrajectoryPreviewFrame", "us"),
    ("save_request_main_thread", "BM_SaveRequestThroughWorker/iterations:2000", "us"),
]
FILTER = "^(BM_BattleVolleys|BM_BareVolleyStep)/(100|400)/20/1000|^BM_StartToHomeWindow/0|" \
         "^BM_TrajectoryPreviewFrame$|^BM_SaveRequestThroughWorker"
SCALE = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def run_benchmarks(bench, short):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        command = [bench, f"--benchmark_filter={FILTER}", f"--benchmark_out={out.name}",
                   "--benchmark_out_format=json"]
        # The fixed-iteration benchmarks ignore the minimum time; the others run shorter.
        command.append("--benchmark_min_time=0.1" if short else "--benchmark_repetitions=3")
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        results = json.load(open(out.name))["benchmarks"]
    figures = {}
    for name, run_name, unit in BENCHMARKS:
        # With repetitions, the median; else the single run.
        rows = [r for r in results if r["run_name"] == run_name and r.get("aggregate_name")
                in (None, "", "median") and not r.get("error_occurred")]
        rows = [r for r in rows if r.get("aggregate_name") == "median"] or rows
        if not rows:
            print(f"perf: no result for {run_name}", file=sys.stderr)
            continue
        row = rows[0]
        microseconds = row["real_time"] * SCALE[row["time_unit"]]
        figures[name] = (microseconds / SCALE[unit], unit)
    for n in (100, 400):
        battle, bare = figures.get(f"battle_{n}_frame"), figures.get(f"bare_{n}_step")
        if battle and bare:
            figures[f"battle_{n}_over_bare"] = (battle[0] / bare[0], "x")
    return figures


def run_autoplay(exe, levels, max_seconds):
    data = tempfile.mkdtemp(prefix="bowhold-perf.")
    played = play_levels(exe, data, 1, levels, max_seconds=max_seconds)
    if played.cut_short:
        print(f"perf: autoplay stopped at the time limit after {len(played.lines)} of {levels} "
              f"levels")
    subprocess.run(["rm", "-rf", data], check=False)
    for problem in played.problems:
        print(f"perf: autoplay: {problem}", file=sys.stderr)
    if not played.samples:
        return {}, bool(played.problems)
    first = played.samples[: max(1, len(played.samples) // 10)]
    last = played.samples[-max(1, len(played.samples) // 10):]
    mean = lambda samples: sum(s[2] for s in samples) / len(samples) / 1024
    return {
        "autoplay_levels": (len(played.lines), "levels"),
        "autoplay_seconds_per_level": (played.seconds / len(played.lines), "s"),
        "autoplay_peak_rss": (played.peak_kib / 1024, "MiB"),
        "autoplay_rss_first_tenth": (mean(first), "MiB"),
        "autoplay_rss_last_tenth": (mean(last), "MiB"),
        "autoplay_rss_growth": (mean(last) - mean(first), "MiB"),
    }, bool(played.problems)


def recorded(doc, form):
    """{figure: value} of the table's rows of `form`."""
    text = open(doc).read() if os.path.exists(doc) else ""
    if BEGIN not in text:
        return {}
    table = text.split(BEGIN, 1)[1].split(END, 1)[0]
    out = {}
    for row in table.splitlines():
        cells = [c.strip() for c in row.strip().strip("|").split("|")]
        if len(cells) >= 4 and cells[1] == form:
            try:
                out[cells[0]] = float(cells[2])
            except ValueError:
                pass
    return out


def record(doc, form, figures, machine):
    text = open(doc).read()
    rows = {}
    if BEGIN in text:
        table = text.split(BEGIN, 1)[1].split(END, 1)[0]
        for row in table.splitlines():
            cells = [c.strip() for c in row.strip().strip("|").split("|")]
            if len(cells) >= 5 and cells[1] in ("short", "long"):
                rows[(cells[0], cells[1])] = row.strip()
    stamp = f"{datetime.date.today().isoformat()}, {machine}"
    for name, (value, unit) in figures.items():
        rows[(name, form)] = f"| {name} | {form} | {value:.4g} | {unit} | {stamp} |"
    table = "\n".join(["| figure | form | value | unit | recorded |", "|---|---|---|---|---|"]
                      + [rows[key] for key in sorted(rows)])
    block = f"{BEGIN}\n{table}\n{END}"
    if BEGIN in text:
        text = text.split(BEGIN, 1)[0] + block + text.split(END, 1)[1]
    else:
        text = text.rstrip("\n") + "\n\n" + block + "\n"
    open(doc, "w").write(text)


def machine():
    model = platform.processor() or "?"
    try:
        with open("/proc/cpuinfo") as cpuinfo:
            found = re.search(r"^model name\s*:\s*(.+)$", cpuinfo.read(), re.M)
            model = found.group(1).strip() if found else model
    except OSError:
        pass
    return f"{os.cpu_count()} CPUs ({model})"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("bench")
    parser.add_argument("doc")
    parser.add_argument("--short", action="store_true")
    parser.add_argument("--record", action="store_true")
    parser.add_argument("--levels", type=int)
    parser.add_argument("--max-seconds", type=float,
                        help="end the autoplay run at the first level line past this time")
    args = parser.parse_args()
    form = "short" if args.short else "long"
    levels = args.levels or (10 if args.short else 100)

    figures = run_benchmarks(args.bench, args.short)
    autoplay, failed = run_autoplay(args.exe, levels, args.max_seconds)
    figures.update(autoplay)
    before = recorded(args.doc, form)
    print(f"perf ({form}) on {machine()}:")
    for name, (value, unit) in figures.items():
        old = before.get(name)
        change = f"  (was {old:.4g}, {100.0 * (value - old) / old:+.1f}%)" if old else "  (new)"
        print(f"  {name:<36} {value:>10.4g} {unit:<6}{change}")
    if args.record:
        record(args.doc, form, figures, machine())
        print(f"perf: recorded in {args.doc}")
    return 1 if failed or len(figures) < len(BENCHMARKS) else 0


if __name__ == "__main__":
    sys.exit(main())
