"""What a text's words claim about its reader, read from the phrasings the
library uses, so that the claims tagged in library_claims.tsv can be held
against the words.

A digit's quality is *had* where the words say it is the reader's nature or
that the name carries the digit («от природы», «у себя дома», «заложена в
имени»), and *lacking* where they say the name or the reader is without it
(«не нашлось тройки», «не звучит», «не хватает»). The sentence names its digit
(«тройка», «семёрки»); a sentence that names none speaks of the file's own
digit. A trait is claimed where one of its phrasings stands in a sentence.
"""
import re

from library_rules import SENTENCE

DIGIT_NOUNS = {
    "1": r"единиц\w*",
    "2": r"двойк\w*",
    "3": r"тройк\w*",
    "4": r"четв[её]рк\w*",
    "5": r"пят[её]рк\w*",
    "6": r"шест[её]рк\w*",
    "7": r"сем[её]рк\w*",
    "8": r"восьм[её]рк\w*",
    "9": r"девятк\w*",
}
_NOT = r"(?<!\bне )(?<!\bни )"
NATURE = re.compile(
    _NOT + r"(от природы|врожд[её]нн\w*|у себя дома|в крови\b|дан\w* (Вам )?от рождения|"
    r"Вам (от природы )?дан[оа]?\b|заложен\w* (в )?(Вашем )?имени|"
    r"(в )?(Вашем )?имени (\S+ ){0,2}заложен\w*|в Вашем имени (звучит|живёт|есть)|"
    r"ярче среднего|выражен\w* (особенно|ярко))", re.IGNORECASE)
# The name is without the digit: said only of a digit the sentence names.
NAME_LACK = re.compile(r"не нашл\w*|не звучит|не звучат|не нес[её]т|не встреча\w*|отсутству\w*|"
                       r"(?<!\bна )\bнет\b|не оказалось|не досталось", re.IGNORECASE)
# The reader is without the quality.
READER_LACK = re.compile(r"не хватает|не хватило|недоста[её]т|не дано|не даны|не дан\b",
                         re.IGNORECASE)

# Each trait a text can claim of its reader, with the phrasings that claim it.
TRAITS = {
    "solitude": r"уединени\w* (\S+ ){0,3}(необходим|нужн|важн|дорог)|"
                r"(необходим|нужн|важн|дорог)\w* (\S+ ){0,3}уединени\w*|"
                r"одиночеств\w* (\S+ ){0,2}(?<!не )(нужн|необходим|дорог|по душе|не тяготит|не пугает)|"
                r"побыть (одн\w*|наедине с собой)|тишин\w* (\S+ ){0,4}необходим\w*",
    "company": r"одиночеств\w* (\S+ ){0,2}(не по душе|тяготит|пугает|тяжело)|"
               r"(не любите|не выносите|не терпите) (быть )?(одн\w*|одиночеств\w*)|"
               r"душа компании|(расцветаете|оживаете) (\S+ ){0,2}(среди|на) люд\w*|"
               r"без людей (\S+ ){0,2}(скучно|тоскливо|пусто)",
    "leading": r"вести за собой|ведёте за собой|(прирожд\w*|природн\w*) (лидер|вожа|руковод)\w*|"
               r"(брать|берёте) на себя (руководство|командование|главенство)|"
               r"(Ваше|Вам) мест\w* (\S+ ){0,2}во главе|ведущ\w* рол\w* (\S+ ){0,2}Ваш",
    "following": r"рядом с тем, кто ведёт|(втор\w*) (рол\w*|скрипк\w*)|"
                 r"(Ваше|Вам) мест\w* (\S+ ){0,2}рядом с|за (\S+ ){0,2}лидером|"
                 r"не (стремитесь|рвётесь) (быть )?(первым|первой|во главе)",
    "decisive": r"(решаете|решаетесь) (быстро|сразу|мгновенно)|"
                r"(быстро|сразу|мгновенно) принимаете решени\w*|не колеблетесь|"
                r"решительност\w* (\S+ ){0,2}(Ваш|у Вас)|Вы решительн\w*",
    "deliberate": r"долго (взвешиваете|колеблетесь|раздумываете|решаетесь)|колеблетесь|"
                  r"не спешите с решени\w*|нерешительн\w*|"
                  r"(трудно|тяжело|нелегко) (Вам )?(принять решение|решиться|сделать выбор)",
    "expressive": r"(легко|охотно|открыто) (делитесь|говорите о|показываете) (\S+ ){0,2}чувств\w*|"
                  r"душа нараспашку|не (скрываете|прячете) (\S+ ){0,2}чувств\w*|"
                  r"чувства (\S+ ){0,2}(написаны|видны) на лице",
    "reserved": r"(скрываете|прячете|держите при себе|таите) (\S+ ){0,2}(чувств|пережива)\w*|"
                r"чувства (\S+ ){0,2}(держите|прячете) (\S+ ){0,2}(в себе|при себе)|"
                r"Вы сдержанн\w*|не (показываете|выказываете) (\S+ ){0,2}чувств\w*",
    "change": r"(любите|жаждете|ищете) перемен\w*|без перемен (\S+ ){0,2}(скучно|тоскливо|тесно)|"
              r"однообрази\w* (\S+ ){0,2}(тяготит|утомляет|нагоняет|душит|претит)|"
              r"(тянет|зовёт) в дорогу|перемены (\S+ ){0,2}(нужны|необходимы) (\S+ ){0,2}как",
    "constancy": r"(не любите|не терпите|боитесь|избегаете) перемен\w*|"
                 r"постоянств\w* (\S+ ){0,2}(дорог|важн|нужн)|"
                 r"(привычн\w*|устоявш\w*) (уклад|порядок|ход) (\S+ ){0,2}(дорог|важн)",
    "practical": r"Вы практичн\w*|практичност\w* (\S+ ){0,2}(Ваш|у Вас)|твёрдо стоите на земле|"
                 r"(Вашему )?здрав\w* смысл\w* (\S+ ){0,3}(доверя|позавид|не подвод)",
    "dreamy": r"мечтательн\w*|витаете в облаках|в мире (грёз|фантазий|мечт)|"
              r"Вы мечтатель|живёте (\S+ ){0,2}мечт\w*",
    "finishing": r"(доводите|доведёте|доводить) (\S+ ){0,3}до конца|"
                 r"(выполнено|сделано|закончено) (\S+ ){0,2}в срок|выполнено вовремя|"
                 r"не бросаете (\S+ ){0,1}начат\w*",
    "scattering": r"(копятся|остаются|бросаете|лежат) (\S+ ){0,2}(незавершённ|незаконченн|"
                  r"недоделанн)\w*|не доводите (\S+ ){0,3}до конца|разбросанност\w*|"
                  r"(бросаете|оставляете) (\S+ ){0,2}на полпути",
    "talk": r"разговорчив\w*|(любите|любит) поговорить|болтлив\w*|за словом в карман не лезете",
    "silence": r"молчалив\w*|немногословн\w*|больше слушаете, чем говорите|"
               r"(слова|слово) (\S+ ){0,2}(Вам )?(даются|даётся) (с трудом|нелегко)",
    "routine+": r"(твёрд|строг|чётк|ясн)\w* (распорядок|порядок дня|режим)|по расписанию|"
                r"живёте по (\S+ ){0,2}(плану|распорядку|правилам)",
    "routine-": r"(без|не терпите|не любите) (\S+ ){0,1}(распорядк|расписани|режим)\w*|"
                r"(распорядок|режим|расписание) (\S+ ){0,2}(тяготит|душит|не для Вас)",
    "intuition+": r"(доверяете|полагаетесь на|верите) (\S+ ){0,2}(чутью|интуици\w*|предчувстви\w*)|"
                  r"(чутьё|интуиция) (\S+ ){0,2}(редко|не) подвод\w*",
    "intuition-": r"(не доверяете|не верите|не полагаетесь на) (\S+ ){0,2}(чутью|интуици\w*|"
                  r"предчувстви\w*)|(чутьё|интуиция) (\S+ ){0,2}(молчит|спит|звучит тихо)",
    "facts+": r"(доверяете|полагаетесь на|верите) (\S+ ){0,2}(факт|доказательств|цифр)\w*|"
              r"(факт|доказательств)\w* (\S+ ){0,2}(прежде всего|важнее)",
    "reasoning+": r"(решаете|решения принимаете|выбираете) (\S+ ){0,2}(по расчёту|рассудком|головой|"
                  r"обдуманно)|рассудок (\S+ ){0,2}(ведёт|правит|решает)",
    "reasoning-": r"(решаете|решения принимаете|выбираете) (\S+ ){0,2}(сердцем|не головой|наугад)|"
                  r"рассудок (\S+ ){0,2}(молчит|уступает)",
    "hands+": r"(золотые|умелые) руки|(мастерите|работаете руками|любите работать руками)|"
              r"руки (\S+ ){0,2}(умеют|помнят|знают)",
    "hands-": r"(тело|руки|быт) (\S+ ){0,2}(на втором месте|второстепен|подожд)\w*|"
              r"(бытовые|домашние) (мелочи|дела) (\S+ ){0,2}(тяготят|утомляют|скучны)",
}
TRAIT_PATTERNS = {trait: re.compile(pattern, re.IGNORECASE) for trait, pattern in TRAITS.items()}
DIGIT_CLAIMS = ("has", "lacks")


def file_digit(name):
    """The digit a text is about: the first number of its file name, when 1 to 9."""
    match = re.search(r"\((\d)", name)
    return match.group(1) if match and match.group(1) != "0" else None


def digits_named(sentence):
    return [d for d, noun in DIGIT_NOUNS.items() if re.search(noun, sentence, re.IGNORECASE)]


def _digit_claims(name, sentence):
    named = digits_named(sentence)
    digits = named or ([file_digit(name)] if file_digit(name) else [])
    claims = []
    match = NATURE.search(sentence)
    if match:
        claims += [(f"has:{d}", match.group(0)) for d in digits]
    match = READER_LACK.search(sentence)
    if not match and named:
        match = NAME_LACK.search(sentence)
    if match:
        claims += [(f"lacks:{d}", match.group(0)) for d in digits]
    return claims


def _affirmed(pattern, sentence):
    """The first phrase of the pattern that no «не» turns round («не доверяете чутью»
    claims the opposite of «доверяете чутью»)."""
    for match in pattern.finditer(sentence):
        if not re.search(r"\bне\s+$", sentence[:match.start()], re.IGNORECASE):
            return match.group(0)
    return None


def word_claims(name, text):
    """{claim: the first phrase that makes it} for every claim the text's words make.
    The heading is left out: it names the text, not the reader."""
    body = text.split("\r\n", 1)[-1]
    found = {}
    for sentence in SENTENCE.split(body):
        if name.startswith("Pair/"):
            continue
        for claim, phrase in _digit_claims(name, sentence):
            found.setdefault(claim, phrase)
        for trait, pattern in TRAIT_PATTERNS.items():
            phrase = _affirmed(pattern, sentence)
            if phrase:
                found.setdefault(trait, phrase)
    return found


def is_worded(tag):
    """Whether a tag names a claim the words are checked for."""
    return tag.split(":")[0] in DIGIT_CLAIMS or tag in TRAITS


def mismatches(name, text, tags):
    """(claim, what is wrong) where the words make a claim the tags do not carry,
    or the tags carry a worded claim the words do not make."""
    words = word_claims(name, text)
    problems = [(claim, f"its words claim it («{phrase}») but its tags do not")
                for claim, phrase in sorted(words.items()) if claim not in tags]
    problems += [(tag, "its tags claim it but its words do not")
                 for tag in sorted(tags) if is_worded(tag) and tag not in words]
    return problems + square_tag_problems(name, tags)


# A text of the square speaks of one cell or one line of the birth date's grid, which
# holds whatever the name carries: it is tagged cell:K or line:N after its file name,
# and no other text carries such a tag.
SQUARE_NAME = re.compile(r"^Square/(Cell|Line)\((\d)-")
SQUARE_TAG = re.compile(r"^(cell|line):\d$")


def square_tag_problems(name, tags):
    key = SQUARE_NAME.search(name)
    own = f"{key.group(1).lower()}:{key.group(2)}" if key else None
    problems = [(tag, "only a text of the square carries it" if own is None
                 else f"a text of the square carries only «{own}»")
                for tag in sorted(tags) if SQUARE_TAG.match(tag) and tag != own]
    if own and own not in tags:
        problems.append((own, "a text of the square must carry it"))
    return problems
