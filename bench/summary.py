#!/usr/bin/env python3
"""Runs every benchmark of Zifarion once and prints each figure beside its
goal, with the ratio that says whether it is met.

Usage: bench/summary.py BUILD_DIR. The whole-process figures (the batch, the
saved reports, start-up) are medians of several runs of the real programs;
the rest are Google Benchmark medians of zifarion-bench. The key press is
measured on a real X server (Xvfb with openbox) when bench/keypress.sh can
start one."""

import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TODAY = "14.12.2025"


def load():
    return os.getloadavg()[0]


def generated_people(count, seed=1960):
    """Batch lines of 1 to 12 random Cyrillic capitals and dates of 1900 to 2099."""
    rng = random.Random(seed)
    letters = [chr(c) for c in range(ord("А"), ord("Я") + 1)] + ["Ё"]
    lines = []
    for _ in range(count):
        name = "".join(rng.choice(letters) for _ in range(rng.randint(1, 12)))
        lines.append(f"{name};{rng.randint(1, 28):02d}.{rng.randint(1, 12):02d}.{rng.randint(1900, 2099)}\n")
    return "".join(lines).encode()


def wall_seconds(command, runs, before=None, **kwargs):
    """The median wall time of `runs` runs of `command`, `before` run ahead of each."""
    times = []
    for _ in range(runs):
        if before:
            before()
        start = time.perf_counter()
        subprocess.run(command, check=True, **kwargs)
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def batch_lines_per_second(report, work):
    lines = 500_000
    batch = os.path.join(work, "people.txt")
    with open(batch, "wb") as out:
        out.write(generated_people(lines))
    command = [report, "--batch", batch, "--format", "json", "--today", TODAY]
    with open(os.devnull, "wb") as nowhere:
        subprocess.run(command, check=True, stdout=nowhere)  # warms the file cache
        seconds = wall_seconds(command, 3, stdout=nowhere)
    return lines / seconds


def reports_per_second(report, work, folder_parent):
    reports = 10_000
    batch = os.path.join(work, "reports.txt")
    with open(batch, "wb") as out:
        out.write(generated_people(reports, seed=2026))
    folder = os.path.join(folder_parent, "zifarion-reports")

    def fresh_folder():
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)

    command = [report, "--batch", batch, "--out-dir", folder, "--today", TODAY]
    try:
        seconds = wall_seconds(command, 3, before=fresh_folder, cwd=os.path.join(ROOT, "Zifarion"))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return reports / seconds


def google_benchmarks(bench):
    result = subprocess.run(
        [bench, "--benchmark_format=json", "--benchmark_repetitions=3",
         "--benchmark_report_aggregates_only=true"],
        check=True, capture_output=True, text=True)
    medians = {}
    for entry in json.loads(result.stdout)["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            medians[entry["run_name"]] = entry
    return medians


def startup_ratio(build):
    output = subprocess.run(["bash", os.path.join(ROOT, "bench", "startup.sh"), "15", build],
                            check=True, capture_output=True, text=True).stdout
    for line in output.splitlines():
        if line.startswith("ratio"):  # ratio  cpu 1.23x  wall 1.45x
            return float(line.split()[4].rstrip("x"))
    raise RuntimeError("bench/startup.sh printed no ratio")


def key_presses(build):
    """The median milliseconds from Enter to the report on screen, by case, or
    None when no X server could be had. bench/keypress.sh prints a row a case:
    its name in 30 columns, then the medians of key, handled, paint, shown."""
    result = subprocess.run(["bash", os.path.join(ROOT, "bench", "keypress.sh"), "20", "10"],
                            capture_output=True, text=True, env=dict(os.environ, BUILD_DIR=build))
    if result.returncode != 0:
        print(result.stderr.strip(), file=sys.stderr)
        return None
    cases = {}
    for line in result.stdout.splitlines():
        case = line[:30].strip()
        if case in ("first press, fresh process", "report window closed", "report window open"):
            cases[case] = float(line[30:].split()[3])
    return cases


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    binaries = os.path.join(build, "bin")
    report = os.path.join(binaries, "zifarion-report")
    rows = []  # (figure, measured text, goal text, ratio, met)

    def row(figure, measured, unit, goal, at_least):
        ratio = measured / goal if at_least else goal / measured if measured else float("inf")
        sign = "≥" if at_least else "≤"
        def text(value):
            return (f"{value:,.0f}" if value >= 1000 else f"{value:.1f}").replace(",", " ")

        rows.append((figure, f"{text(measured)} {unit}", f"{sign} {text(goal)} {unit}", ratio,
                     ratio >= 1))

    load_before = load()
    with tempfile.TemporaryDirectory() as work:
        row("batch --format json, 500 000 lines", batch_lines_per_second(report, work),
            "lines/s", 300_000, True)
        row("--out-dir, 10 000 reports (build folder's disk)",
            reports_per_second(report, work, build), "reports/s", 10_000, True)
        if os.path.isdir("/dev/shm"):
            row("--out-dir, 10 000 reports (/dev/shm, page cache only)",
                reports_per_second(report, work, "/dev/shm"), "reports/s", 10_000, True)

    medians = google_benchmarks(os.path.join(binaries, "zifarion-bench"))
    allocations = medians["BM_JsonBatch/real_time"]["allocationsPerLine"]
    rows.append(("allocations per batch line, steady state", f"{allocations:g}", "0", None,
                 allocations == 0))
    calculate = medians["BM_CalculateCommand"]["real_time"]
    bare_read = medians["BM_ReadSelectedFiles"]["real_time"]
    row("Calculate command ÷ bare reading of its texts", calculate / bare_read, "×", 3.0, False)
    row("first «Расчёт», offscreen", medians["BM_FirstCalculateCommand"]["real_time"], "ms", 16.0,
        False)
    row("profiles", medians["BM_NumberProfile"]["items_per_second"] / 1e6, "M/s", 5.0, True)
    row("start-up ÷ a bare Qt window", startup_ratio(build), "×", 1.3, False)
    presses = key_presses(build)
    if presses is None:
        rows.append(("Enter to painted report", "not measured (no X server)", "≤ 50.0 ms", None,
                     False))
    else:
        for case, milliseconds in presses.items():
            row(f"Enter to painted report, {case}", milliseconds, "ms", 50.0, False)

    width = max(len(r[0]) for r in rows)
    print(f"{'figure':{width}}  {'measured':>22}  {'goal':>22}  ratio  met")
    for figure, measured, goal, ratio, met in rows:
        ratio_text = f"{ratio:5.2f}" if ratio is not None else "    -"
        print(f"{figure:{width}}  {measured:>22}  {goal:>22}  {ratio_text}  {'yes' if met else 'NO'}")
    print(f"(ratio: measured ÷ goal where more is better, goal ÷ measured where less is; "
          f"load {load_before:.1f} before, {load():.1f} after, on {os.cpu_count()} cores)")


if __name__ == "__main__":
    main()
