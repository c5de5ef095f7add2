"""Word rules for the library texts: scenes of one age only, words that speak of
the software instead of the person, a third person who replaces «Вы», strength
claimed for what a single letter can bring, bodily effects stated as facts, a
pair text that takes its two readers for a couple, a family or a boss and a
worker, or for two of one sex, and the kinds of advice that must not repeat
across the library.

Each rule is a pattern searched sentence by sentence; `unless` spares a sentence
that addresses every age in turn («Если Вы читаете это в молодости…»).
"""
import re
from dataclasses import dataclass

SENTENCE = re.compile(r"(?<=[.!?…])\s+|\r\n")


@dataclass(frozen=True)
class Rule:
    label: str
    pattern: str
    unless: str = ""
    # The folders (path prefixes below the library root) the rule applies to; all when empty.
    only: tuple = ()
    # The folders it spares.
    spare: tuple = ()
    # A pattern the file's path must match, where a family of a folder is meant.
    named: str = ""

    def finds(self, name, text):
        if ((self.only and not name.startswith(self.only))
                or (self.spare and name.startswith(self.spare))
                or (self.named and not re.search(self.named, name))):
            return []
        found = []
        for sentence in SENTENCE.split(text):
            match = re.search(self.pattern, sentence, re.IGNORECASE)
            if match and not (self.unless and re.search(self.unless, sentence, re.IGNORECASE)):
                found.append(match.group(0))
        return found


# Scenes a child cannot be in, said of the reader as of anyone.
ADULT_SCENES = [
    Rule("a date", r"свидани\w*"),
    Rule("a job interview", r"собеседовани\w*"),
    Rule("paying bills", r"счет\w* оплач\w*|оплач\w* счет\w*|по счетам"),
    Rule("coffee", r"кофе"),
    Rule("signing papers", r"подпис\w* под \w*\s*бумаг\w*|подпис\w* (договор|документ)\w*"),
    Rule("youth as the past", r"в молодости", unless=r"\bесли\b|тот же вызов"),
    Rule("dismissal", r"увольнени\w*|уволи\w*"),
    Rule("divorce", r"развод\w*"),
    Rule("marriage", r"\bбрак(а|е|у|ом)?\b|супруг\w*"),
    Rule("raising children", r"воспитани\w* детей|\w+ детей растит|внук\w*"),
    Rule("salary, loan, pension", r"зарплат\w*|ипотек\w*|кредит\w*|пенси\w*"),
]
# Scenes that take the reader for a beginner, wrong for an elder.
YOUTH_SCENES = [
    Rule("just setting out", r"только начинаете\w*( свой путь)?"),
    Rule("a change of profession", r"(смен|выб(рать|ира|ор))\w* професси\w*"),
    Rule("a school project", r"школьн\w* проект\w*"),
    Rule("a plan for years ahead", r"план\w* на несколько лет"),
]

# Scenes by meaning that a child or a teenager cannot be in: money and property,
# power over others, estates and family money, romance and jealousy, a long life behind.
CHILD_SCENES = [
    Rule("money", r"\bденьг\w*|\bденег\b|денежн\w*|финанс\w*|капитал\w*|доход(а|у|ом|е|ы|ов|ами)?\b|доходн\w*|заработ\w*|"
                  r"бюджет\w*|сбережени\w*|\bдостат(ок|ка|ке|ком)\b|богатств\w*|разбогате\w*|"
                  r"инвест\w*|сделк\w*|бизнес\w*|долг(и|ов|ам)\b"),
    Rule("power", r"\bвласт(ь|и|ью)\b|властн\w*|карьер\w*|должност\w*|подчинённ\w*|"
                  r"подчиненн\w*|начальни\w*|руковод(ите|ств)\w*"),
    Rule("estates", r"наследств\w*|поместь\w*|усадьб\w*|\bимущест\w*|недвижим\w*"),
    Rule("romance", r"\bревн\w*|влюб\w*|свидани\w*|избранни\w*|спутник\w* жизни|"
                    r"втор\w* половин\w*\b(?! (жизни|дня|года|века|пути))|\bстраст(ь|и|ью)\b|искр\w* (\w+ ){0,2}в долгий огонь|"
                    r"роман(ы|ов|ах)?\b"),
    Rule("a life behind", r"многое повидал\w*|прожит\w* (лет|жизн\w*|годы|век)|оглядываясь назад|за плечами|"
                          r"на склоне|жизненн\w* опыт\w*|прожитых лет"),
]
# Scenes by meaning that a reader of eighty or ninety is not in: a profession to
# choose, strenuous training, a long future ahead.
ELDER_SCENES = [
    Rule("professions to choose", r"професси\w*|специальност\w*|карьер\w*"),
    Rule("strenuous training", r"тренир\w*|\bбег\w* на время|велосипед\w*|\bлыж\w*|"
                               r"плавани\w*|пеш\w* маршрут\w*|многодневн\w*|скалолаз\w*|"
                               r"байдарк\w*|\bсплав\w*|марафон\w*|спортзал\w*|"
                               r"поход\w* с рюкзак\w*|турпоход\w*|восхождени\w*|пробежк\w*"),
    Rule("a long future", r"(ещё|вся жизнь|долгие годы|десятилетия) впереди|"
                          r"впереди (ещё )?(долг\w+|много|годы|десятилети\w*)|на десятилетия вперёд|"
                          r"через (двадцать|тридцать|сорок) лет"),
]
# An enumeration of ages speaks to every reader and so to none; a report holds few.
AGE_ENUMERATION = re.compile(
    r"(в детстве|в юности|в молодости|в зрел\w+ (годы|возраст\w*)|в зрелости|в старш\w+ годы|"
    r"в почтенн\w+ возраст\w*|в пожил\w+ (годы|возраст\w*)|в старости|школьник\w*|"
    r"пенсионер\w*|седыми висками|в семь лет|в семьдесят)", re.IGNORECASE)

# Nothing is foretold as certain: no second sight, money, fate or health; no decision
# to take or delay by the numbers; nothing said of the reader's parents or family.
CERTAINTY = [
    Rule("second sight", r"\bпредвид\w*|предугадыва\w*|ясновид\w*|шест(ое|ым|ого|ом|ому) чувств\w*|"
                         r"вещ(ий|ие|их|им) сн\w*|пророч\w*|знаете заранее|предчувству\w* событи\w*"),
    Rule("money foretold", r"(деньги|доход|прибыль|достаток)\W+(\w+\W+){0,4}"
                           r"(идут|приходят|придут|потекут|плывут)( сами)? в руки|"
                           r"(ждёт|ожидает) (Вас )?(успех|богатство|прибыль)|разбогатеете"),
    Rule("fate", r"немало прощаний|суждено|судьба (сулит|готовит|приготовила|пошлёт)|"
                 r"непременно (случится|произойдёт|придёт|встретите)|"
                 r"обязательно (встретите|получите|случится|произойдёт)|"
                 r"в Вашей жизни (будет|будут) (\w+ ){0,2}(потер|утрат|прощани)\w*"),
    Rule("deciding by the numbers",
         r"(лучше|стоит|следует) (не )?(спешить|отложить|повременить|воздержаться)|"
         r"не (затевайте|начинайте|подписывайте|спешите (начинать|затевать))|"
         r"(благоприятн|неблагоприятн|удачн|неудачн)\w* (\w+ )?(время|день|месяц|год|пора) для"),
    Rule("the reader's family", r"рядом с ребёнком оказывается|Ваш\w* (родител|мат|отц|отец|мам|пап)\w*|"
                                r"в семье (\w+ ){0,2}(достаток|тревог|ссор|нужд)\w*|"
                                r"в родительском доме|в Вашей семье|"
                                r"(отец|мать), старш\w+ брат"),
    Rule("health", r"заболе\w*|болезн\w*|выздоров\w*|хворь|недуг\w*"),
]

# Slips of the language and calques from other languages.
LANGUAGE = [
    Rule("«Вы» with a verb of «он»", r"\bВы\b[^.!?]*?,?\s+и\s+(не\s+)?\w+(ает|яет|ует|еет)\b"),
    Rule("an adverbial participle without its doer",
         r"^\s*\w+(в|вши)\s[^,]*,\s*(карта|число|цифра|имя|план|итог|сумма)\b"),
    Rule("a thought kept warm overnight", r"назавтра, пока"),
    Rule("a calque", r"Ваш ключ\s+—|ставьте (\w+ )?границ\w*|договоритесь с собой|"
                     r"работал\w* на Вас|работа(ет|ли) на Вас|зон\w* комфорта|ресурсн\w*|"
                     r"проработ\w*|в моменте\b"),
    Rule("the child as «он»", r"ребён\w*[^.!?]*\b(он|ему|него|нём)\b|\b(он|ему)\b[^.!?]*ребён\w*"),
]

# Things that tell the reader's sex as surely as a word's ending: what one wears and
# how one looks («брошь», «наряд», «борода»). A report is read by either sex.
SEXED_THINGS = [
    Rule("a thing worn by one sex", r"\bукрашени\w*|\bброш(ь|и|ью|ка\w*)\b|\bбус(ы|ами)\b|серьг\w*|"
                                    r"\bнаряд\w*|причёск\w*|макияж\w*|помад\w*|каблук\w*|"
                                    r"\bплать(е|я|ем|ице)\b|\bюбк\w*|галстук\w*|\bбород\w*|\bусы\b"),
]

# The program and its working are no part of the reader's life.
SOFTWARE = [
    Rule("the report", r"\bотч[её]т(а|е|у|ом|ы|ов|ах)?\b"),
    Rule("the calculation", r"(част\w*|итог\w*|раздел\w*|ход\w*|в|из|по) (общ\w+ )?(итог\w* )?"
                            r"расч[её]т(а|е|у)?\b|расч[её]т\w* (показыва|отмеча|выда)\w*"),
    Rule("the program", r"\bпрограмм(а|ы|е|у|ой)\b(?! вечера)",
         unless=r"строгой программе|учебн\w* программ"),
]
# The report speaks to its reader as «Вы» from start to end.
THIRD_PERSON = [
    Rule("a third person for the reader",
         r"^\s*(Тем|Тому|Тех)(?: же)?, (у кого|кто|для кого|чь[яеиё]й?|кому)"),
    Rule("a hedge on the core numbers", r"основн\w+ чис\w+"),
]
# One letter of value 7 gives the intuitive plane 7, and a count of 1 or 2 of digit 1
# selects its absence text: none of these speak of a strength.
SINGLE_LETTER = ("PlanV/", "Tintetification/Tintification(1-0)")
STRENGTH = [
    Rule("a strength one letter cannot carry",
         r"особенно (ярк|уверенн|полн|сильн)\w*|ярче (среднего|других)|выражен\w* особенно",
         only=SINGLE_LETTER),
]
# The habit number counts the characters of the name, a hyphen or a space among them.
HABIT_LETTERS = [Rule("letters counted for the habit number", r"\bбукв\w*",
                      only=("Challenge/Habit/",))]
# Health is advice on rest and routine; no effect on the body is stated as a fact.
BODY = [
    Rule("medicine", r"лекарств\w*"),
    Rule("the organism", r"организм\w*(\s+\S+){0,4}\s+(прос|треб|нужда|отвеча|реагир|подаёт)\w*"),
    Rule("a bodily symptom", r"скованност\w*|копится в теле|в теле тяжест\w*|почти телесно|"
                             r"сн\w*, котор\w+ не приносит отдыха|сказывается на здоровь\w*|"
                             r"бессонниц\w*|мигрен\w*|головн\w* бол\w*"),
]

# A pair text speaks to any two people: friends of ten, a parent and a grown child,
# colleagues, a couple. No word may take them for one kind of bond.
PAIR = ("Pair/",)
PAIR_BOND = [
    Rule("romance", r"\bлюбов\w*|\bлюбв\w*|влюб\w*|свидани\w*|романтич\w*|\bревн\w*|"
                    r"\bпоцел\w*", only=PAIR),
    Rule("marriage", r"\bбрак(а|е|у|ом|и)?\b|супруг\w*|\bмуж(а|у|ем|ья|ей|ьям)?\b|"
                     r"\bжен(а|ы|е|у|ой)\b|жених\w*|невест\w*|свадьб\w*", only=PAIR),
    Rule("family roles", r"\b(мам|пап)(а|ы|е|у|ой|очк\w*)?\b|\bмат(ь|ери|ерью|ерям|ерей)\b|"
                         r"\bотц?(ец|а|у|ом)\b|родител\w*|ребён\w*|ребен\w*|\bдет(и|ей|ям|ьми|ях)\b|\bсын\w*|"
                         r"\bдоч(ь|ер)\w*|\bсемь(я|и|ю|ей|ях)\b|семейн\w*", only=PAIR),
    Rule("a boss and a worker", r"начальни\w*|подчинённ\w*|подчиненн\w*|\bшеф\w*|"
                                r"руководител\w*|\bпартн[её]р\w*|коллег\w*", only=PAIR),
]
# Two colleagues, or a child and a grandparent, are no couple, share no home and
# do nothing strenuous together.
PAIR_SCENES = [
    Rule("a couple", r"\bпар(а|ы|е|ой)\b|"
                     r"близост\w*", only=PAIR),
    Rule("a shared home or intimacy", r"\bужин\w*|только вдвоём|вы побывали вдвоём|наедине|"
                                      r"общ\w* (дом|квартир|спальн|постел|кухн)\w*|при свечах",
         only=PAIR),
    Rule("a strenuous exercise", r"скалолаз\w*|байдарк\w*|\bсплав\w*|\bпоход\w*|марафон\w*|"
                                 r"восхождени\w*|пробежк\w*|велопрогулк\w*|велосипед\w*|"
                                 r"\bгор(ы|ах|у)\b|\bлыж\w*", only=PAIR),
]
# «Вы оба» and «вы обе» tell two men or a mixed pair from two women; so does a past
# tense or a short form after «каждый из вас» («каждый из вас устал», «один из вас готов»).
PAIR_SEX = [
    Rule("the two as of one sex",
         r"\b(вы|вас|вам|вами)\s+об(а|е|оих|еих|оим|еим|оими|еими)\b|\bоб(а|е)\s+(вы|из вас)\b",
         only=PAIR),
    Rule("one of the two as a man",
         r"\b(каждый|один|никто) из вас(\s+[\w-]+){0,2}?\s+([\w]+[аеиоуыяё]л|\w*(вык|мог|ёг|ёк|шёл|"
         r"ёл|нёс|вёз|рос|мёр|стиг)|сам|готов|рад|должен|"
         r"прав|уверен|склонен|способен|согласен|доволен|занят|главный)\b", only=PAIR),
]

# No text gives the reader's household a man's or a woman's part: a home is kept, and
# its cares carried, by whoever lives in it.
FAMILY_ROLES = [
    Rule("a gendered role in the family",
         r"хозяйк\w*|\bхозя(ин|ина|ину|ином)\b( (дома|в доме|семьи))?|добытчи\w*|"
         r"кормил(ец|ьц)\w*|глав\w* (\w+ )?семь\w*|глав\w* (в )?дом(а|е)\b|"
         r"(мужск|женск)\w* (рол|дел|обязанност|работ|долг|дол|участ|начал|предназначени)\w*|"
         r"хранительниц\w*|настоящ\w* (мужчин|женщин)\w*|мужск\w* рук\w*|по-мужски|по-женски|"
         r"подоба\w* (мужчин|женщин)\w*|(сильн|слаб|прекрасн)\w* пол\w*|\bберегин\w*"),
]

# The square of the birth date is read apart from the report: its texts, read for a
# child or a person of ninety of either sex, name no sex, speak of vigour and never of
# illness, read the 3-5-7 line as temperament and drive, promise no luck, and speak of
# the date, never of the name.
SQUARE = ("Square/",)
SQUARE_SCENES = [
    Rule("health", r"здоров\w*|нездоров\w*|\bболе(ть|ет|ете|ют|ли|ла|л)\b|болезн\w*|"
                   r"недомога\w*|иммунитет\w*|долголет\w*|хворь|недуг\w*|\bлеч(ить|ение|ения|ат)\b|"
                   r"врач\w*|диагноз\w*", only=SQUARE),
    Rule("romance or sex", r"сексу\w*|интим\w*|эрот\w*|\bвлечени\w*|чувственн\w*|\bстраст\w*|"
                           r"партн[её]р\w*|постел\w*|любовн\w*|противоположн\w+ пол\w*|влюб\w*|"
                           r"свидани\w*|\bбрак(а|е|у|ом|и)?\b|супруг\w*|\bмуж(а|у|ем|ья|ей|ьям)?\b|"
                           r"\bжен(а|ы|е|у|ой)\b|жених\w*|невест\w*|свадьб\w*|романти\w*",
         only=SQUARE),
    Rule("luck promised", r"везени\w*|\bвез(ёт|ет|ло)\b|повез\w*|везуч\w*|"
                          r"\bудач(а|и|е|у|ей|лив\w*)\b|фортун\w*|счастлив\w* звезд\w*",
         only=SQUARE),
    Rule("the name", r"\bим(я|ени|енем)\b|\bбукв\w*", only=SQUARE),
]
SQUARE_SEX = [
    Rule("a sex named", r"\bмужчин\w*|\bженщин\w*|мальчик\w*|девоч\w*|девушк\w*|\bюнош\w*|"
                        r"\bпар(ень|ня|ню|нем|ни|ней)\b|\bдевиц\w*", only=SQUARE),
]

# A cell text is read for one count of its digit: a count named in its words is that count.
SQUARE_CELL = r"^Square/Cell\((\d)-(\d)\)"
COUNT_WORDS = {
    "одн(а|ой|у)": 1, "дв(е|ух|ум|умя)": 2, "тр(и|ёх|ех|ём|ем|емя)": 3,
    "четыр(е|ёх|ех|ём|ем|ьмя)": 4, "пят(ь|и|ью)": 5, "шест(ь|и|ью)": 6, "сем(ь|и|ью)": 6,
    "восем(ь|и)|восьм(и|ью)": 6,
}


@dataclass(frozen=True)
class CountRule:
    """A cell text that names a count of its digit other than its own."""
    label: str = "a count other than the cell's"

    def finds(self, name, text):
        from library_meaning import DIGIT_NOUNS
        key = re.search(SQUARE_CELL, name)
        if not key:
            return []
        digit, count = key.group(1), int(key.group(2))
        found = []
        for sentence in SENTENCE.split(text.split("\r\n", 1)[-1]):
            for words, number in COUNT_WORDS.items():
                for match in re.finditer(rf"\b({words})\s+{DIGIT_NOUNS[digit]}", sentence,
                                         re.IGNORECASE):
                    if number != count:
                        found.append(match.group(0))
        return found


SQUARE_COUNT = [CountRule()]

# What a digit missing from the name means is said once a report, in the summary of the planes.
ABSENCE_DEFINED = [
    Rule("the missing digit defined again",
         r"^\s*(цифр\w*, (котор\w+ (\w+ ){0,4}(нет|тихо)|отсутств\w*|не вош\w*)|"
         r"отсутствующ\w+ (в имени )?цифр\w*|"
         r"недостающ\w+ (в имени )?цифр\w*|нуль под|когда (какой-то |какой-либо )?цифры нет)",
         spare=("PlanV/SumPlan/",)),
]

# An empty plane speaks of the plane and the absence of a digit of the digit, so that a
# report that holds both says each thing once.
EMPTY_PLANE = r"^PlanV/[A-Za-z]+/[A-Za-z]+\(0\)"
ABSENCE = r"^Tintetification/Tintification\(\d-0\)"
ONE_THING_EACH = [
    Rule("an empty plane that speaks of digits",
         r"(единиц|двойк|тройк|четв[её]рк|пят[её]рк|шест[её]рк|сем[её]рк|восьм[её]рк|девятк)\w*|"
         r"букв\w* со значени\w*", named=EMPTY_PLANE),
    Rule("a missing digit that speaks of a plane", r"\bплан(а|е|у|ом|ы|ов)?\b", named=ABSENCE),
    # The other numbers of the name are sums of its letters and may well carry the digit
    # no single letter holds: an absence text speaks of the letters, not of the name.
    Rule("the whole name said to lack what its sums may carry",
         r"(\bимя\b|\bзву(к|чание)\w* (Вашего )?имени)\s+(\S+\s+){0,3}?(не|лишен\w*|обходится без)\b",
         named=ABSENCE),
]

# Kinds of advice; none may stand in more than REMEDY_FILES files of the library.
REMEDY_FILES = 3
REMEDIES = [
    ("writing it down", r"запиш\w*|записыва\w*|записать"),
    ("a diary or notebook", r"дневник\w*|тетрад\w*|блокнот\w*"),
    ("once a week", r"раз в неделю|каждую неделю|еженедельн\w*"),
    ("once a month", r"раз в месяц|каждый месяц|ежемесячн\w*"),
    ("once a season", r"раз в сезон"),
    ("once a year", r"раз в год|каждый год|ежегодн\w*"),
    ("a hundredfold return", r"сторицей"),
    ("a night before deciding", r"дайте себе ночь|выждите ночь|правило одних суток|"
                                r"откладывайте на день"),
]


def finds(rules, name, text):
    """(label, phrase) for every sentence of the text a rule catches."""
    return [(rule.label, phrase) for rule in rules for phrase in rule.finds(name, text)]


def remedy_files(texts):
    """For each kind of advice, the files that give it."""
    return {label: sorted(name for name, text in texts.items()
                          if re.search(pattern, text, re.IGNORECASE))
            for label, pattern in REMEDIES}
