"""Reads what the library texts claim about their reader and finds the claims
that contradict each other in one report.

tools/library_claims.tsv gives each text its claims; tools/library_claim_conflicts.tsv
the pairs of claims that cannot stand in one report, where D stands for every
digit alike («lacks:D» against «has:D»).
"""
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
CLAIMS_FILE = HERE / "library_claims.tsv"
CONFLICTS_FILE = HERE / "library_claim_conflicts.tsv"
DIGITS = "123456789"


def _rows(path):
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            yield line.split("\t")


def read_claims(path=CLAIMS_FILE):
    """Each text's claims, as a dict of path to a set of tags."""
    return {row[0]: set(row[1].split()) if len(row) > 1 else set() for row in _rows(path)}


def read_conflicts(path=CONFLICTS_FILE):
    """Every pair of tags that cannot meet, with D spelled out for each digit."""
    pairs = set()
    for first, second in (row[:2] for row in _rows(path)):
        for digit in DIGITS if "D" in first + second else "-":
            pairs.add(frozenset((first.replace("D", digit), second.replace("D", digit))))
    return pairs


def conflicting_pairs(files, claims, conflicts):
    """The pairs of different texts among `files` whose claims conflict, each as
    (text, text, tag, tag) with the texts in sorted order."""
    found = set()
    names = sorted(set(files))
    for i, first in enumerate(names):
        for second in names[i + 1:]:
            for a in claims.get(first, ()):
                for b in claims.get(second, ()):
                    if frozenset((a, b)) in conflicts:
                        found.add((first, second, a, b))
    return found
