"""Limits on what one report may hold, counted over the texts selected for it:
each family of advice in at most two texts, each stock image once, at most
sixty imperatives, and at most three texts that go through the ages in turn.

The counts are made once a text and summed a report, so that the sample of
twenty thousand readers takes a few seconds.
"""
import re
from collections import defaultdict
from dataclasses import dataclass, field

from library_rules import AGE_ENUMERATION, SENTENCE

ADVICE_TEXTS = 2
IMAGE_USES = 1
IMPERATIVES = 60
ENUMERATION_TEXTS = 3

# Families of advice a reader should meet in no more than two texts of a report.
ADVICE_FAMILIES = {
    "sleep": r"\bсн(а|у|ом|е)\b|\bсон\b|высыпа\w*|ложитесь спать|\bспать\b|засыпа\w*",
    "walks": r"прогулк\w*|прогуля\w*|\bгуля(йте|ть|ете)\b",
    "accepting help": r"принима\w* (\w+ ){0,2}помощ\w*|прими\w* (\w+ ){0,2}помощ\w*|"
                      r"позволя\w* (\w+ ){0,2}помо(чь|гать)|(просить|просите) о помощи",
    "listening to the end": r"дослуш\w*",
    "splitting money": r"(дел|раздел|распредел)\w* (\w+ ){0,2}(деньг|доход|заработ|бюджет)\w*|"
                       r"(част|половин|десят)\w* (\w+ ){0,1}(дохода|денег|заработка)|копилк\w*|"
                       r"откладыва\w* (\w+ ){0,2}(деньг|част)\w*",
    "breathing": r"дыхани\w*|\bвдох(а|ом|е|и|ов|у)?\b|\bвыдох(а|ом|е|и|ов|у)?\b|вдыха\w*",
    "a pause before answering": r"пауз\w* (\w+ ){0,3}(перед|прежде)|"
                                r"(перед|прежде чем) (ответ|сказать)\w* (\w+ ){0,2}пауз\w*",
}
# Images worn smooth by use: each at most once a report.
STOCK_IMAGES = {
    "a trap": r"ловушк\w*",
    "an inner rod": r"внутренн\w* стерж\w*",
    "like air": r"как воздух",
    "like a fish in water": r"как рыба в воде",
    "the other side of the coin": r"обратн\w* сторон\w* медали",
    "the golden mean": r"золот\w* середин\w*",
    "a double-edged sword": r"палк\w* о двух концах|обоюдоостр\w*",
    "a cup of tea": r"\bча(й|я|ю|ем|е)\b|\bчаепити\w*",
    "watering flowers": r"\bпол(ить|ивать|ивает|итые|итых|ит\w*) (\S+ )?цвет(ы|ов|ам|ами)\b",
}
# The plural imperative: «-йте», «-ьте», and «-ите» where no «Вы» stands in the sentence.
IMPERATIVE = re.compile(r"\b[а-яё]+(йте|ьте|ите)(сь)?\b", re.IGNORECASE)
NOT_IMPERATIVE = re.compile(r"^(двадцати|тридцати|пятидесяти|шестидесяти|семидесяти|"
                            r"восьмидесяти|девяноста|сорока)$")


def imperatives(text):
    count = 0
    for sentence in SENTENCE.split(text):
        you = re.search(r"\bВы\b", sentence, re.IGNORECASE)
        for match in IMPERATIVE.finditer(sentence):
            word = match.group(0).lower()
            if NOT_IMPERATIVE.match(word) or (you and word.endswith(("ите", "итесь"))):
                continue
            count += 1
    return count


def enumerates_ages(text):
    """Whether one sentence of the text names two ages or more in turn."""
    return any(len({m.group(0).lower() for m in AGE_ENUMERATION.finditer(s)}) >= 2
               for s in SENTENCE.split(text))


@dataclass
class TextCounts:
    advice: set = field(default_factory=set)
    images: dict = field(default_factory=dict)
    imperatives: int = 0
    enumerates: bool = False


def text_counts(texts):
    counts = {}
    for name, text in texts.items():
        body = text.split("\r\n", 1)[-1]
        found = TextCounts()
        found.advice = {family for family, pattern in ADVICE_FAMILIES.items()
                        if re.search(pattern, body, re.IGNORECASE)}
        found.images = {image: len(re.findall(pattern, body, re.IGNORECASE))
                        for image, pattern in STOCK_IMAGES.items()
                        if re.search(pattern, body, re.IGNORECASE)}
        found.imperatives = imperatives(body)
        found.enumerates = enumerates_ages(body)
        counts[name] = found
    return counts


def report_excesses(files, counts):
    """What one report holds beyond the limits, each as (limit, figure, the texts)."""
    excesses = []
    distinct = sorted(set(files))
    by_family = defaultdict(list)
    by_image = defaultdict(list)
    for name in distinct:
        for family in counts[name].advice:
            by_family[family].append(name)
        for image, uses in counts[name].images.items():
            by_image[image] += [name] * uses
    for family, names in sorted(by_family.items()):
        if len(names) > ADVICE_TEXTS:
            excesses.append((f"the advice «{family}» in more than {ADVICE_TEXTS} texts",
                             len(names), names))
    for image, names in sorted(by_image.items()):
        if len(names) > IMAGE_USES:
            excesses.append((f"the image «{image}» more than once", len(names), sorted(set(names))))
    total = sum(counts[name].imperatives for name in files)
    if total > IMPERATIVES:
        excesses.append((f"more than {IMPERATIVES} imperatives", total, []))
    enumerating = [name for name in distinct if counts[name].enumerates]
    if len(enumerating) > ENUMERATION_TEXTS:
        excesses.append((f"ages enumerated in more than {ENUMERATION_TEXTS} texts",
                         len(enumerating), enumerating))
    return excesses
