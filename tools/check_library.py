#!/usr/bin/env python3
"""Checks the interpretation text library that ships beside Zifarion.

Every file the program can select must exist under its exact name, be
Windows-1251 text with CR LF breaks, stay inside its length band, and
say something of its own: no sentence of more than eight words may stand
in two files. Each text opens with an upper-case heading and a blank line;
the texts the report joins without a separator of its own end with one
empty line, the others right after their last paragraph. No text may speak
of its reader as a man (see reader_forms). Where hunspell with a Russian
dictionary is installed, the share of words the dictionary does not know is
printed and limited.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
from collections import defaultdict

from reader_forms import masculine_places

UNKNOWN_WORD_LIMIT = 0.01
LONGEST_SHARED_SENTENCE = 8
# The report puts no blank line of its own after these texts.
ENDS_WITH_EMPTY_LINE = ("PlanV/", "Tintetification/", "Challenge/")
HEADING = re.compile(r"[А-ЯЁ]+(?:,? [А-ЯЁ]+)*(?: \d+(?:(?:,| И| ИЛИ) \d+)*)?")


# Length bands (characters without line breaks) by the folder below the root.
CORE_BAND = (1500, 3500)
PLANE_BAND = (1000, 1800)
INTENSITY_BAND = (950, 1800)
LENGTH_BANDS = {
    "": CORE_BAND,
    "SilaLife/": CORE_BAND,
    "ShHeart/": CORE_BAND,
    "ShOblik/": CORE_BAND,
    "ShReal/": CORE_BAND,
    "PlanV/Fuses/": PLANE_BAND,
    "PlanV/Mental/": PLANE_BAND,
    "PlanV/Emoc/": PLANE_BAND,
    "PlanV/Intuitc/": PLANE_BAND,
    "PlanV/SumPlan/": PLANE_BAND,
    "Tintetification/": INTENSITY_BAND,
    "Tintetification/ItogTintification/": INTENSITY_BAND,
    "Challenge/": (900, 1900),
    "Challenge/Habit/": (900, 1800),
    "TimeStage/": (600, 1500),
    "PersonNumber/": (900, 2000),
}


def default_report_program():
    """The program built in ./build, else the one on the PATH."""
    built = pathlib.Path(__file__).resolve().parent.parent / "build" / "bin" / "zifarion-report"
    return str(built) if built.exists() else shutil.which("zifarion-report") or str(built)


def library_files(report_program):
    """Every name the program can select, as zifarion-report lists them, with its
    length band (None for a folder that has no band)."""
    listing = subprocess.run([report_program, "--list-library"], capture_output=True,
                             text=True, check=True).stdout.splitlines()
    return [(name, LENGTH_BANDS.get(name[:name.rfind("/") + 1])) for name in listing]


def format_problems(data):
    problems = []
    if data.startswith((b"\xef\xbb\xbf", b"\xff\xfe", b"\xfe\xff")):
        problems.append("starts with a byte-order mark")
    if not data.endswith(b"\r\n"):
        problems.append("does not end with CR LF")
    if re.search(rb"\r(?!\n)", data):
        problems.append("holds a lone CR")
    if re.search(rb"(?<!\r)\n", data):
        problems.append("holds a lone LF")
    if re.search(rb"[\x00-\x09\x0b\x0c\x0e-\x1f\x7f]", data):
        problems.append("holds a tab or a control character")
    try:
        data.decode("cp1251")
    except UnicodeDecodeError as error:
        problems.append(f"is not Windows-1251 text ({error.reason} at byte {error.start})")
    return problems


def layout_problems(name, text):
    lines = text.split("\r\n")
    heading = lines[0]
    problems = []
    if not HEADING.fullmatch(heading):
        problems.append(f"heading «{heading}» is not upper-case words and a number")
    else:
        # A group summary is named after its group of digits, not after one of them.
        key = re.search(r"\((\d)", name)
        if "Itog" not in name and key and not heading.endswith(f" {key.group(1)}"):
            problems.append(f"heading «{heading}» does not end with {key.group(1)}")
    if len(lines) < 3 or lines[1] != "" or lines[2] == "":
        problems.append("the heading is not followed by one empty line")
    if name.startswith(ENDS_WITH_EMPTY_LINE):
        if not text.endswith("\r\n\r\n") or text.endswith("\r\n\r\n\r\n"):
            problems.append("does not end with one empty line")
    elif text.endswith("\r\n\r\n"):
        problems.append("ends with an empty line")
    return problems


def sentences(text):
    for sentence in re.split(r"(?<=[.!?…])\s+|\r\n", text):
        words = re.findall(r"[\w-]+", sentence.lower().replace("ё", "е"))
        if len(words) > LONGEST_SHARED_SENTENCE:
            yield " ".join(words)


def unknown_word_share(texts):
    hunspell = shutil.which("hunspell")
    if not hunspell or not pathlib.Path("/usr/share/hunspell/ru_RU.dic").exists():
        return None, []
    words = [w for text in texts for w in re.findall(r"[А-Яа-яЁё]+(?:-[А-Яа-яЁё]+)*", text)]
    run = subprocess.run([hunspell, "-d", "ru_RU", "-l", "-i", "utf-8"],
                         input="\n".join(words), capture_output=True, text=True, check=True)
    unknown = run.stdout.split()
    return (len(unknown) / len(words) if words else 0.0), sorted(set(unknown))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent
                        / "Zifarion" / "Interpritation", type=pathlib.Path)
    parser.add_argument("--report", default=default_report_program(),
                        help="the zifarion-report program that lists the library")
    args = parser.parse_args()

    problems = []
    texts = {}
    lengths = {}
    for name, band in library_files(args.report):
        if band is None:
            problems.append(f"{name}: its folder has no length band")
            continue
        low, high = band
        path = args.root / name
        if not path.is_file():
            problems.append(f"{name}: missing")
            continue
        data = path.read_bytes()
        problems += [f"{name}: {p}" for p in format_problems(data)]
        text = data.decode("cp1251", errors="replace")
        length = len(text.replace("\r\n", ""))
        lengths[name] = length
        if not low <= length <= high:
            problems.append(f"{name}: {length} characters, outside {low}-{high}")
        texts[name] = text
        problems += [f"{name}: {p}" for p in layout_problems(name, text)]
        problems += [f"{name}: speaks of the reader as a man: «{place}»"
                     for place in masculine_places(text)]

    where = defaultdict(set)
    for name, text in texts.items():
        for sentence in sentences(text):
            where[sentence].add(name)
    for sentence, names in where.items():
        if len(names) > 1:
            problems.append(f"{', '.join(sorted(names))}: share the sentence «{sentence}»")

    share, unknown = unknown_word_share(texts.values())
    if lengths:
        smallest = min(lengths, key=lengths.get)
        largest = max(lengths, key=lengths.get)
        print(f"files: {len(texts)}; characters: {sum(lengths.values())}; "
              f"smallest: {smallest} ({lengths[smallest]}); largest: {largest} ({lengths[largest]})")
    if share is None:
        print("spelling: not checked (hunspell with ru_RU is not installed)")
    else:
        print(f"spelling: {share:.2%} of the words unknown to the Russian dictionary")
        if share > UNKNOWN_WORD_LIMIT:
            problems.append(f"{share:.2%} unknown words, over {UNKNOWN_WORD_LIMIT:.0%}: "
                            + " ".join(unknown[:60]))
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
