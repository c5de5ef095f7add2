"""What the readers of the sample get: the texts selected together in one report,
and what they say side by side.

Every measure here works on pairs of texts found once for the whole library
(claims that conflict, runs of words that two texts share) and then looks them
up in each report, so twenty thousand reports take a few seconds.
"""
import re
from collections import defaultdict
from dataclasses import dataclass, field

RUN_WORDS = 6
CHILD_AGE = 12
ADULT_AGE = 18
ELDER_AGE = 75


def word_runs(text, length=RUN_WORDS):
    words = re.findall(r"[а-яa-z0-9]+(?:-[а-яa-z0-9]+)*", text.lower().replace("ё", "е"))
    return {" ".join(words[i:i + length]) for i in range(len(words) - length + 1)}


def shared_runs(texts):
    """{(text, text): the runs of RUN_WORDS words both hold}, for the pairs that share one."""
    holders = defaultdict(set)
    for name, text in texts.items():
        for run in word_runs(text):
            holders[run].add(name)
    pairs = defaultdict(list)
    for run, names in holders.items():
        names = sorted(names)
        for i, first in enumerate(names):
            for second in names[i + 1:]:
                pairs[(first, second)].append(run)
    return pairs


def _partners(pairs):
    partners = defaultdict(set)
    for first, second in pairs:
        partners[first].add(second)
    return partners


def pairs_in_report(files, partners):
    """The pairs of `partners` that both stand among the files of one report."""
    selected = set(files)
    return [(first, second) for first in sorted(selected)
            for second in partners.get(first, ()) if second in selected]


@dataclass
class SampleFindings:
    """Per pair of texts, the first reader whose report holds both, and how many do."""
    first_reader: dict = field(default_factory=dict)
    reports: dict = field(default_factory=lambda: defaultdict(int))
    reports_with_any: int = 0

    def add(self, reader, pairs):
        if pairs:
            self.reports_with_any += 1
        for pair in pairs:
            self.first_reader.setdefault(pair, reader)
            self.reports[pair] += 1


def co_selected(sample, selected, pairs):
    """How the given pairs of texts fall into the reports of the sample."""
    partners = _partners(pairs)
    findings = SampleFindings()
    for reader, files in zip(sample, selected):
        findings.add(reader, pairs_in_report(files, partners))
    return findings


def share_of_reports(sample, selected, texts_with_find, who):
    """Of the readers `who` accepts, the number and the count whose report holds a text
    of `texts_with_find`."""
    readers = hits = 0
    for reader, files in zip(sample, selected):
        if who(reader):
            readers += 1
            hits += any(name in texts_with_find for name in files)
    return readers, hits


def form_finds_in_reports(sample, selected, finds_per_text, who):
    """Of the readers `who` accepts: their number, the reports with a find of the
    reader's forms, and all the finds those reports hold (a text counted each time
    it is selected)."""
    readers = reports = total = 0
    for reader, files in zip(sample, selected):
        if who(reader):
            readers += 1
            count = sum(finds_per_text.get(name, 0) for name in files)
            reports += count > 0
            total += count
    return readers, reports, total
