#!/usr/bin/env python3
"""Checks the interpretation text library that ships beside Zifarion.

Every file the program can select must exist under its exact name, be
Windows-1251 text with CR LF breaks, stay inside its length band (the plane,
intensity, summary, challenge, habit, personal-month and personal-day texts
also inside their band of words), and say something of its own: no sentence
of more than eight words may stand in two files. Each text opens with an upper-case heading and a
blank line; the texts the report joins without a separator of its own end
with one empty line, the others right after their last paragraph. No text
may speak of its reader as a man (see reader_forms). Where hunspell with a
Russian dictionary is installed, every word must be known to it.

The rules of what the texts say (see library_rules, library_claims,
library_reports) run over a fixed sample of readers: each text's claims about
its reader must be listed and must not conflict with the claims of a text
selected beside it; no scene of one age only, no form of one sex, no word of
the software, no bodily effect; no advice repeated across the library, and no
run of six words in two texts of one report. The pair texts, read for two
people of any bond, name no bond and no sex of the two, and share no run of
six words with any text of the library. The texts of the square of the birth
date (Square/) do the same, name no sex, give the family no role of one sex,
speak of vigour and never of illness, promise no luck, never speak of the name,
and name no count of a cell's digit other than the file's own; the square's
reading of the first readers of the sample (--square-sample) is held to the
limits of one report. A group of rules named with
--advisory is reported without failing the check.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
from collections import defaultdict

import library_claims
import library_limits
import library_meaning
import library_reports
import library_rules
import library_sample
from reader_forms import reader_form_places

UNKNOWN_WORD_LIMIT = 0.0
RULE_GROUPS = ("claims", "age", "forms", "truth", "variety", "language")
LONGEST_SHARED_SENTENCE = 8
# The report puts no blank line of its own after these texts.
ENDS_WITH_EMPTY_LINE = ("PlanV/", "Tintetification/", "Challenge/")
HEADING = re.compile(r"[А-ЯЁ]+(?:,? [А-ЯЁ]+)*(?: \d+(?:(?:,| И| ИЛИ) \d+)*)?")


# Length bands (characters without line breaks) by the folder below the root, or
# by a folder and a file-name stem where one family of a folder is shorter.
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
    "PersonNumber/PersonNumberMonth": (800, 1600),
    "PersonNumber/PersonNumberDay": (400, 1000),
    "Pair/": (1000, 2000),
    "Square/Cell": (450, 1150),
    "Square/Line": (400, 950),
}


# Words below the heading by the start of the path: the plane, intensity, summary,
# challenge and habit texts, the personal-month and personal-day texts, and the pair texts.
WORD_BAND = (150, 250)
WORD_BANDS = {
    "PlanV/": WORD_BAND,
    "Tintetification/": WORD_BAND,
    "Challenge/": WORD_BAND,
    "PersonNumber/PersonNumberMonth": (120, 200),
    "PersonNumber/PersonNumberDay": (60, 120),
    "Pair/": WORD_BAND,
    "Square/Cell": (70, 150),
    "Square/Line": (60, 120),
}
WORD = re.compile(r"[А-Яа-яЁёA-Za-z]+(?:-[А-Яа-яЁёA-Za-z]+)*")


def default_report_program():
    """The program built in ./build, else the one on the PATH."""
    built = pathlib.Path(__file__).resolve().parent.parent / "build" / "bin" / "zifarion-report"
    return str(built) if built.exists() else shutil.which("zifarion-report") or str(built)


def length_band_of(name):
    """The band of the file's family (its folder and file-name stem), else of its folder."""
    if re.search(library_rules.ABSENCE, name):
        return ABSENCE_BAND
    family = name.split("(", 1)[0]
    return LENGTH_BANDS.get(family, LENGTH_BANDS.get(name[:name.rfind("/") + 1]))


# A digit missing from the name is told briefly: the absence texts have a band of their own.
ABSENCE_BAND = (350, 900)
ABSENCE_WORD_BAND = (60, 110)


def word_band_of(name):
    """The band of words for the file, or None where its words are not counted."""
    if re.search(library_rules.ABSENCE, name):
        return ABSENCE_WORD_BAND
    return next((band for start, band in WORD_BANDS.items() if name.startswith(start)), None)


def library_files(report_program):
    """Every name the program can select, as zifarion-report lists them, with its
    length band (None for a folder that has no band)."""
    listing = subprocess.run([report_program, "--list-library"], capture_output=True,
                             text=True, check=True).stdout.splitlines()
    return [(name, length_band_of(name)) for name in listing]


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


# The square's headings name the cell or line as the grid shows it, then the count.
SQUARE_CELLS = {
    "1": "ХАРАКТЕР И ВОЛЯ", "2": "ЭНЕРГИЯ", "3": "ПОЗНАНИЕ И ПОРЯДОК", "4": "БОДРОСТЬ И ЗАБОТА",
    "5": "ЛОГИКА", "6": "ТРУД И УМЕНИЕ", "7": "ДАРОВАНИЕ", "8": "ДОЛГ И ОТВЕТСТВЕННОСТЬ",
    "9": "ПАМЯТЬ И УМ",
}
SQUARE_LINES = {
    "1": "СТРОКА 1-4-7, ЦЕЛЬ", "2": "СТРОКА 2-5-8, СЕМЬЯ", "3": "СТРОКА 3-6-9, ПРИВЫЧКИ",
    "4": "СТОЛБЕЦ 1-2-3, САМООЦЕНКА", "5": "СТОЛБЕЦ 4-5-6, БЫТ",
    "6": "СТОЛБЕЦ 7-8-9, ТАЛАНТ", "7": "ДИАГОНАЛЬ 1-5-9, ДУХ", "8": "ДИАГОНАЛЬ 3-5-7, ТЕМПЕРАМЕНТ",
}
SQUARE_LEVELS = {"1": "ОТ 0 ДО 2 ЦИФР", "2": "ОТ 3 ДО 5 ЦИФР", "3": "6 ЦИФР И БОЛЬШЕ"}


def square_heading(name):
    """The heading a text of the square must have, or None for another file."""
    cell = re.search(r"^Square/Cell\(([1-9])-([0-6])\)", name)
    if cell:
        digit, count = cell.group(1), int(cell.group(2))
        shown = "БЕЗ ЦИФР" if count == 0 else digit * count + (" И БОЛЬШЕ" if count == 6 else "")
        return f"КЛЕТКА {digit}, {SQUARE_CELLS[digit]}: {shown}"
    line = re.search(r"^Square/Line\(([1-8])-([1-3])\)", name)
    if line:
        return f"{SQUARE_LINES[line.group(1)]}: {SQUARE_LEVELS[line.group(2)]}"
    return None


def layout_problems(name, text):
    lines = text.split("\r\n")
    heading = lines[0]
    problems = []
    if name.startswith(library_rules.SQUARE):
        expected = square_heading(name)
        if heading != expected:
            problems.append(f"heading «{heading}» is not «{expected}»")
    elif not HEADING.fullmatch(heading):
        problems.append(f"heading «{heading}» is not upper-case words and a number")
    else:
        # A group summary is named after its group of digits, not after one of them;
        # a pair text after both its numbers.
        key = re.search(r"\((\d)(?:-(\d))?", name)
        if "Itog" not in name and key:
            ending = f"{key.group(1)} И {key.group(2)}" if name.startswith("Pair/") \
                else key.group(1)
            if not heading.endswith(f" {ending}"):
                problems.append(f"heading «{heading}» does not end with {ending}")
    if len(lines) < 3 or lines[1] != "" or lines[2] == "":
        problems.append("the heading is not followed by one empty line")
    if name.startswith(ENDS_WITH_EMPTY_LINE):
        if not text.endswith("\r\n\r\n") or text.endswith("\r\n\r\n\r\n"):
            problems.append("does not end with one empty line")
    elif text.endswith("\r\n\r\n"):
        problems.append("ends with an empty line")
    return problems


# The texts read for two people, and the square of the birth date, share no run of
# six words with any text of the library.
APART = library_rules.PAIR + library_rules.SQUARE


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


class Problems:
    """Problems by the files they concern; `group` is «base» for the checks of
    the format, layout and spelling, else one of RULE_GROUPS."""

    def __init__(self):
        self.items = []

    def add(self, group, names, message):
        self.items.append((group, tuple(names), message))

    def concerning(self, prefixes):
        return [p for p in self.items
                if not prefixes or not p[1] or any(n.startswith(prefixes) for n in p[1])]


def file_problems(problems, name, band, root):
    """The format, length and layout of one file; its text, or None if it cannot be read."""
    if band is None:
        problems.add("base", [name], "its folder has no length band")
        return None
    path = root / name
    if not path.is_file():
        problems.add("base", [name], "missing")
        return None
    data = path.read_bytes()
    for problem in format_problems(data):
        problems.add("base", [name], problem)
    text = data.decode("cp1251", errors="replace")
    length = len(text.replace("\r\n", ""))
    low, high = band
    if not low <= length <= high:
        problems.add("base", [name], f"{length} characters, outside {low}-{high}")
    for problem in layout_problems(name, text):
        problems.add("base", [name], problem)
    word_band = word_band_of(name)
    if word_band:
        words = len(WORD.findall(text.split("\r\n", 1)[-1]))
        if not word_band[0] <= words <= word_band[1]:
            problems.add("base", [name], f"{words} words, outside {word_band[0]}-{word_band[1]}")
    return text


TEXT_RULES = (
    ("age", "a scene for adults only", library_rules.ADULT_SCENES),
    ("age", "a scene for the young only", library_rules.YOUTH_SCENES),
    ("age", "a scene no child is in", library_rules.CHILD_SCENES),
    ("age", "a scene no elder is in", library_rules.ELDER_SCENES),
    ("truth", "foretells", library_rules.CERTAINTY),
    ("language", "a slip", library_rules.LANGUAGE),
    ("forms", "tells the reader's sex", library_rules.SEXED_THINGS),
    ("variety", "says another text's thing", library_rules.ONE_THING_EACH),
    ("truth", "takes the two for a couple or for the strong", library_rules.PAIR_SCENES),
    ("truth", "speaks of the software", library_rules.SOFTWARE),
    ("truth", "leaves «Вы»", library_rules.THIRD_PERSON),
    ("truth", "claims what one letter cannot", library_rules.STRENGTH),
    ("truth", "counts letters", library_rules.HABIT_LETTERS),
    ("truth", "states a bodily effect", library_rules.BODY),
    ("variety", "repeats", library_rules.ABSENCE_DEFINED),
    ("truth", "takes the two for one kind of bond", library_rules.PAIR_BOND),
    ("forms", "names the two as of one sex", library_rules.PAIR_SEX),
    ("forms", "gives the family a role of one sex", library_rules.FAMILY_ROLES),
    ("truth", "the square says what it cannot", library_rules.SQUARE_SCENES),
    ("forms", "the square names a sex", library_rules.SQUARE_SEX),
    ("truth", "the square miscounts", library_rules.SQUARE_COUNT),
)
CLAIM_TAG = re.compile(r"(?:has|lacks|practise|call|cell):[1-9]|line:[1-8]|[a-z]+(?:-[a-z]+)*[+-]?")


def text_rule_problems(problems, name, text, claims):
    for group, what, rules in TEXT_RULES:
        for label, phrase in library_rules.finds(rules, name, text):
            problems.add(group, [name], f"{what} ({label}): «{phrase}»")
    for kind, place in reader_form_places(text):
        group = "base" if kind == "masculine" else "forms"
        problems.add(group, [name], f"names the reader by a form of one sex ({kind}): «{place}»")
    tags = claims.get(name)
    if not tags:
        problems.add("claims", [name], f"has no claims in {library_claims.CLAIMS_FILE.name}")
    else:
        odd = sorted(t for t in tags if not CLAIM_TAG.fullmatch(t))
        if odd or ("none" in tags and len(tags) > 1):
            problems.add("claims", [name], f"odd claims: {' '.join(sorted(tags))}")
    for claim, wrong in library_meaning.mismatches(name, text, tags or set()):
        problems.add("claims", [name], f"claim «{claim}»: {wrong}")


def library_problems(problems, texts, claims):
    where = defaultdict(set)
    for name, text in texts.items():
        for sentence in sentences(text):
            where[sentence].add(name)
    for sentence, names in where.items():
        if len(names) > 1:
            problems.add("base", sorted(names), f"share the sentence «{sentence}»")
    for label, names in library_rules.remedy_files(texts).items():
        if len(names) > library_rules.REMEDY_FILES:
            problems.add("variety", names, f"the advice «{label}» stands in {len(names)} files, "
                         f"more than {library_rules.REMEDY_FILES}")
    for (first, second), runs in sorted(library_reports.shared_runs(texts).items()):
        if first.startswith(APART) or second.startswith(APART):
            problems.add("variety", [first, second], f"share «{runs[0]}»")
    for name in sorted(set(claims) - set(texts)):
        problems.add("claims", [name], "has claims but is no text of the library")
    for first, second in library_claims.empty_sides(claims):
        problems.add("claims", [], f"the conflict «{first}» against «{second}» has no text "
                     f"on the side of «{second}», so it can never be found")


def _percent(part, whole):
    return f"{part} of {whole} ({part / whole:.1%})" if whole else "none"


def sample_problems(problems, texts, claims, report_program, count):
    """Runs the sample through the program; returns the figures to print."""
    sample = library_sample.readers(count)
    selected = library_sample.selections(report_program, sample)
    conflicts = library_claims.read_conflicts()
    claim_pairs = defaultdict(list)
    for first, second, a, b in sorted(library_claims.conflicting_pairs(texts, claims, conflicts)):
        claim_pairs[(first, second)].append((a, b))
    figures = [f"sample: {len(sample)} readers, today {library_sample.TODAY:%d.%m.%Y}"]

    found = library_reports.co_selected(sample, selected, claim_pairs)
    for pair, reader in sorted(found.first_reader.items()):
        a, b = claim_pairs[pair][0]
        problems.add("claims", pair, f"claim «{a}» against «{b}», selected together in "
                     f"{found.reports[pair]} reports, e.g. {reader.name} {reader.date_text}")
    figures.append("reports with a conflict of claims: "
                   + _percent(found.reports_with_any, len(sample)))
    lessons = {pair: tags for pair, tags in claim_pairs.items()
               if any(a.startswith(("has:", "lacks:")) for a, _ in tags)}
    figures.append("  a lesson against nature: " + _percent(
        library_reports.co_selected(sample, selected, lessons).reports_with_any, len(sample)))
    by_rule = defaultdict(dict)
    for pair, tag_pairs in claim_pairs.items():
        for tags in tag_pairs:
            by_rule[" against ".join(sorted(re.sub(r":\d", ":D", t) for t in tags))][pair] = tags
    for rule, pairs in sorted(by_rule.items()):
        reports = library_reports.co_selected(sample, selected, pairs).reports_with_any
        figures.append(f"  {rule}: {_percent(reports, len(sample))}")
    # The conflicts other than the lack of a digit beside its gift: a trait said both ways.
    flat = {pair: tags for rule, pairs in by_rule.items() if "lacks:" not in rule
            for pair, tags in pairs.items()}
    reports = library_reports.co_selected(sample, selected, flat).reports_with_any
    figures.append(f"  a trait said both ways: {_percent(reports, len(sample))}")

    runs = library_reports.shared_runs(texts)
    found = library_reports.co_selected(sample, selected, runs)
    for pair, reader in sorted(found.first_reader.items()):
        problems.add("variety", pair, f"share «{runs[pair][0]}» in {found.reports[pair]} reports, "
                     f"e.g. {reader.name} {reader.date_text}")
    figures.append("reports with a run of six words in two of their texts: "
                   + _percent(found.reports_with_any, len(sample)))
    worst = sorted(found.reports, key=found.reports.get, reverse=True)[:5]
    figures += [f"  {found.reports[p]} reports: {p[0]} and {p[1]}" for p in worst]

    for rules, who, whom in (
            (library_rules.ADULT_SCENES, lambda r: r.age < library_reports.CHILD_AGE,
             "children under 12 with an adult-only scene"),
            (library_rules.CHILD_SCENES, lambda r: r.age < library_reports.ADULT_AGE,
             "readers under 18 with a scene no child is in"),
            (library_rules.YOUTH_SCENES, lambda r: r.age > library_reports.ELDER_AGE,
             "readers over 75 with a youth-only scene"),
            (library_rules.ELDER_SCENES, lambda r: r.age > library_reports.ELDER_AGE,
             "readers over 75 with a scene no elder is in"),
            (library_rules.CERTAINTY, lambda r: True, "all with a text that foretells")):
        with_scene = {n for n, t in texts.items() if library_rules.finds(rules, n, t)}
        readers, hits = library_reports.share_of_reports(sample, selected, with_scene, who)
        figures.append(f"reports of {whom}: {_percent(hits, readers)}")

    figures += limit_problems(problems, sample, selected, texts)
    form_finds = {n: len(reader_form_places(t)) for n, t in texts.items()}
    for who, whom in ((lambda r: r.sex == "f", "women's"), (lambda r: True, "all")):
        readers, reports, total = library_reports.form_finds_in_reports(
            sample, selected, form_finds, who)
        figures.append(f"{whom} reports with a reader form of one sex: "
                       f"{_percent(reports, readers)}, {total} finds")
    return figures


def square_sample_problems(problems, texts, report_program, count):
    """The square's readings of the first `count` readers of the sample, each held
    against the limits of one report; returns the figures to print."""
    sample = library_sample.readers(count)
    selected = library_sample.squares(report_program, sample)
    if selected is None:
        return ["square readings: not checked (the program reads no square)"]
    square = sorted(n for n in texts if n.startswith(library_rules.SQUARE))
    chosen = {name for files in selected for name in files}
    figures = [f"square readings: {len(sample)} readers, "
               f"{len(chosen & set(square))} of {len(square)} square texts selected"]
    for name in sorted(chosen - set(texts)):
        problems.add("base", [name], "selected for a square but no text of the library")
    return figures + ["  " + f for f in limit_problems(problems, sample, selected, texts)]


def limit_problems(problems, sample, selected, texts):
    """Each report held against the limits of library_limits; returns the figures."""
    counts = library_limits.text_counts(texts)
    over = defaultdict(int)
    first = {}
    imperatives = []
    for reader, files in zip(sample, selected):
        files = [f for f in files if f in counts]
        imperatives.append(sum(counts[f].imperatives for f in files))
        for limit, figure, names in library_limits.report_excesses(files, counts):
            over[limit] += 1
            first.setdefault(limit, (reader, figure, names))
    for limit, (reader, figure, names) in sorted(first.items()):
        problems.add("variety", names[:4], f"{limit}: {over[limit]} reports, e.g. "
                     f"{reader.name} {reader.date_text} ({figure})")
    imperatives.sort()
    figures = [f"reports over a limit of repetition: {limit}: {_percent(n, len(sample))}"
               for limit, n in sorted(over.items())] or [
        "reports over a limit of repetition (advice, images, imperatives, enumerated ages): "
        + _percent(0, len(sample))]
    if imperatives:
        figures.append(f"imperatives a report: median {imperatives[len(imperatives) // 2]}, "
                       f"most {imperatives[-1]}")
    return figures


def words_per_folder(texts):
    words = defaultdict(list)
    for name, text in texts.items():
        words[name[:name.rfind("/") + 1] or "(root)"].append(len(WORD.findall(text)))
    return [f"  {folder}: {len(counts)} files, {sum(counts)} words, "
            f"{sum(counts) / len(counts):.0f} a file" for folder, counts in sorted(words.items())]


def print_problems(problems, prefixes, advisory):
    """Prints the problems file by file; returns the number that fail the check."""
    by_file = defaultdict(list)
    concerning = problems.concerning(prefixes)
    for group, names, message in concerning:
        others = [n for n in names if not prefixes or n.startswith(prefixes)] or list(names)
        for name in others or ["(library)"]:
            partners = ", ".join(n for n in names if n != name) if len(names) == 2 else ""
            by_file[name].append(f"{group}{' (advisory)' if group in advisory else ''}: "
                                 + (f"with {partners}: " if partners else "") + message)
    for name in sorted(by_file):
        print(name)
        for line in sorted(by_file[name]):
            print(f"    {line}")
    failing = sum(1 for p in concerning if p[0] not in advisory)
    groups = defaultdict(int)
    for p in concerning:
        groups[p[0]] += 1
    by_group = ", ".join(f"{g} {n}" for g, n in sorted(groups.items()))
    print(f"{len(concerning)} problems ({by_group}); "
          f"{failing} fail the check")
    return failing


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent
                        / "Zifarion" / "Interpritation", type=pathlib.Path)
    parser.add_argument("--report", default=default_report_program(),
                        help="the zifarion-report program that lists and selects the library")
    parser.add_argument("--only", action="append", default=[], metavar="FOLDER",
                        help="report only the files under this path below the library root, "
                             "e.g. Tintetification/ (may be given more than once)")
    parser.add_argument("--sample", type=int, default=20000,
                        help="readers in the sample (0: no rule that needs reports)")
    parser.add_argument("--square-sample", type=int, default=200,
                        help="readers whose square of the birth date is read and held to the "
                             "limits of one report (0: none)")
    parser.add_argument("--claims", default=library_claims.CLAIMS_FILE, type=pathlib.Path,
                        help="the file of the texts' claims")
    parser.add_argument("--advisory", default="", metavar="GROUPS",
                        help="comma-separated groups of rules reported without failing: "
                             + ", ".join(RULE_GROUPS))
    args = parser.parse_args()
    advisory = {g for g in args.advisory.split(",") if g}
    if advisory - set(RULE_GROUPS):
        parser.error(f"unknown groups: {', '.join(sorted(advisory - set(RULE_GROUPS)))}")
    prefixes = tuple(args.only)

    problems = Problems()
    claims = library_claims.read_claims(args.claims)
    texts = {}
    for name, band in library_files(args.report):
        text = file_problems(problems, name, band, args.root)
        if text is not None:
            texts[name] = text
            text_rule_problems(problems, name, text, claims)
    library_problems(problems, texts, claims)
    figures = sample_problems(problems, texts, claims, args.report, args.sample) \
        if args.sample else []
    if args.square_sample and (not prefixes or any(p.startswith(library_rules.SQUARE)
                                                   or library_rules.SQUARE[0].startswith(p)
                                                   for p in prefixes)):
        figures += square_sample_problems(problems, texts, args.report, args.square_sample)

    mine = [t for n, t in texts.items() if not prefixes or n.startswith(prefixes)]
    share, unknown = unknown_word_share(mine)
    if share is not None and share > UNKNOWN_WORD_LIMIT:
        problems.add("base", [], f"{share:.2%} unknown words, over {UNKNOWN_WORD_LIMIT:.0%}: "
                     + " ".join(unknown[:60]))
    failing = print_problems(problems, prefixes, advisory)
    print(f"files: {len(texts)}; characters: "
          f"{sum(len(t.replace(chr(13) + chr(10), '')) for t in texts.values())}")
    print("spelling: " + ("not checked (hunspell with ru_RU is not installed)" if share is None
                          else f"{share:.2%} of the words unknown to the Russian dictionary"))
    print("words per folder:")
    print("\n".join(words_per_folder(texts)))
    print("\n".join(figures))
    return 1 if failing else 0


if __name__ == "__main__":
    sys.exit(main())
