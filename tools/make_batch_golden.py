#!/usr/bin/env python3
"""Writes the batch golden files of zifarion-report's tests.

people.txt holds 1,000 generated lines NAME;DD.MM.YYYY, the same on every run:
upper- and lower-case Cyrillic names with Ё, hyphens, blanks, Latin letters and
digits, empty names, and real dates from 1000 to 2999 with leap days among
them. people.jsonl is what the given zifarion-report prints for them with
--today 14.12.2025 (an empty name, or one without a Russian letter, is a line
error, so it exits with 1); the test expects that output byte for byte.

Usage: tools/make_batch_golden.py build/bin/zifarion-report
"""
import calendar
import pathlib
import random
import subprocess
import sys

LINES = 1000
TODAY = "14.12.2025"
DATA = pathlib.Path(__file__).resolve().parent.parent / "tests" / "cli" / "data"

UPPER = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
OTHERS = UPPER.lower() + "-  ABCXYZabcxyz0123456789"


def name(rng):
    if rng.random() < 0.01:
        return ""
    length = rng.randint(1, 12)
    alphabet = UPPER if rng.random() < 0.7 else UPPER + OTHERS
    return "".join(rng.choice(alphabet) for _ in range(length))


def date(rng):
    year = rng.randint(1000, 2999)
    month = rng.randint(1, 12)
    if rng.random() < 0.02 and calendar.isleap(year):
        month, day = 2, 29
    else:
        day = rng.randint(1, calendar.monthrange(year, month)[1])
    return f"{day:02d}.{month:02d}.{year:04d}"


def main():
    report = sys.argv[1]
    rng = random.Random(1960)
    people = "".join(f"{name(rng)};{date(rng)}\n" for _ in range(LINES))
    DATA.mkdir(parents=True, exist_ok=True)
    (DATA / "people.txt").write_text(people, encoding="utf-8", newline="")
    run = subprocess.run(
        [report, "--batch", str(DATA / "people.txt"), "--format", "json", "--today", TODAY],
        check=False, capture_output=True)
    if run.returncode not in (0, 1):
        sys.exit(f"{report} failed with {run.returncode}: {run.stderr.decode()}")
    (DATA / "people.jsonl").write_bytes(run.stdout)


if __name__ == "__main__":
    main()
