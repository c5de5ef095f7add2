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


def empty_sides(claims, path=CONFLICTS_FILE):
    """The conflicts, as written in the file, with no text on one side: (the side
    that has texts or the first, the side that has none)."""
    given = {tag for tags in claims.values() for tag in tags}
    empty = []
    for first, second in (row[:2] for row in _rows(path)):
        for side, other in ((first, second), (second, first)):
            digits = DIGITS if "D" in side else "-"
            if not any(side.replace("D", d) in given for d in digits):
                empty.append((other, side))
    return empty


def set_claims(name, tags, path=CLAIMS_FILE):
    """Writes one text's claims into the file in place, holding a lock so that two
    writers at once keep each other's lines."""
    import fcntl
    with open(path, "r+", encoding="utf-8") as file:
        fcntl.flock(file, fcntl.LOCK_EX)
        lines = file.read().splitlines()
        row = f"{name}\t{' '.join(sorted(tags))}"
        at = next((i for i, line in enumerate(lines) if line.split("\t")[0] == name), None)
        if at is None:
            lines.append(row)
        else:
            lines[at] = row
        file.seek(0)
        file.truncate()
        file.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    import sys
    if len(sys.argv) < 4 or sys.argv[1] != "set":
        sys.exit("usage: library_claims.py set PATH-BELOW-Interpritation TAG [TAG ...]")
    set_claims(sys.argv[2], sys.argv[3:])
