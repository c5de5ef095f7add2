"""Finds the places where a text speaks of its reader as a man.

The library addresses every reader as «Вы», so an adjective, participle,
short form or role noun that agrees with the reader has to be plural, or
the sentence recast: «Вы кажетесь сдержанным» reads wrong for every woman.
The search is a heuristic tuned on the library's own sentences. A word that
marks the reader (a form of «Вы», a verb of the second person plural or an
imperative), a linking verb («быть», «казаться», «оставаясь») or «себя»,
followed within a few words by a masculine singular form, is one place; so
are «самому», «самого», «самим собой» about the reader and a first-person
masculine past tense in the reader's quoted words («я так решил»).

`reader_form_places` adds the places a reader of either sex would stumble on:
a role noun of one sex after «Вы —», «видят в Вас», «в роли» or a linking verb
(«Вы — исследователь», «роль кормильца»), «сам» in the reader's clause, an
adjective that usually names others («сильным», «взрослым») as the reader's
predicate, and the feminine forms that mirror the masculine ones. A verb that
takes a dative gives a following form to others: «помогаете бедным».
"""
import re

WINDOW = 4

TOKEN = re.compile(r"[А-Яа-яЁё]+(?:-[А-Яа-яЁё]+)*|[,.!?;:—«»()]")
SENTENCE_BREAK = re.compile(r"(?<=[.!?…»])\s+|\r?\n")
PUNCTUATION = set(",.!?;:—«»()")
CLAUSE_END = set(".!?;:»()")

READER_PRONOUNS = {"Вы", "Вас", "Вам", "Вами"}
# After «Вам» and «Вами» an instrumental names the reader only as an order: «Вам первым».
ORDER = {"первым", "последним"}
# «у Вас», «для Вас»: the reader is no subject or object the form could agree with.
PREPOSITIONS = {"у", "для", "от", "без", "к", "о", "при", "на", "в", "с", "со", "за", "по",
                "перед", "над", "под", "из", "до", "после", "через", "про", "между", "среди"}
# The reader's present and future (-ете, -ите) and the imperatives addressed to the reader.
READER_VERB = re.compile(r"\w{2,}(?:[еёи]те|[еёи]тесь|[йь]те|[йь]тесь)")
NOT_VERBS = {"дети", "сети", "плите", "свите", "элите", "мечте", "черте", "защите", "работе",
             "заботе", "красоте", "простоте", "чистоте", "высоте", "команде", "месте"}
# Verbs that join their subject to a predicate in the instrumental; «себя» works alike.
LINKING = {"быть", "будучи", "стать", "становиться", "казаться", "показаться", "оказаться",
           "остаться", "оставаться", "оставаясь", "оставшись", "выглядеть", "слыть",
           "считаться", "чувствовать", "почувствовать", "ощущать", "ощутить", "себя"}
# Once one of these has come up in the sentence, a linking verb may speak of it instead.
THIRD_PERSONS = {"человек", "человека", "человеку", "ребёнок", "ребёнка", "ребёнку", "он", "его",
                 "ему", "им", "кто", "тот", "партнёр", "партнёра", "собеседник", "собеседника",
                 "мир", "каждый", "никто", "другой", "друг", "мужчина", "сын", "муж", "отец",
                 "брат", "это", "оно"}
# Words inside a run of forms: «жёстким, нетерпимым и слишком резким».
JOINING = {",", "и", "или", "несколько", "слишком", "излишне", "чрезмерно", "по-настоящему"}

# An adjective or participle in the masculine instrumental singular: «сдержанным».
INSTRUMENTAL = re.compile(r"\w{3,}[ыи]м")
# Pronouns, nouns and plural datives with the same ending.
NOT_ADJECTIVES = {"другим", "своим", "вашим", "нашим", "моим", "твоим", "этим", "одним",
                  "каким", "таким", "многим", "немногим", "нескольким", "иным", "любым",
                  "самым", "самим", "которым", "всяким", "режим", "родным", "близким",
                  "остальным", "окружающим", "некоторым", "посторонним", "старшим",
                  "младшим", "любимым", "спиртным", "заработанным", "прошлым", "будущим",
                  "настоящим", "торопливым", "слабым", "сильным", "знакомым", "незнакомым",
                  "взрослым", "пожилым", "молодым", "домашним", "найденным", "увиденным",
                  "сделанным", "пережитым", "накопленным", "задуманным", "прочитанным"}
# Before a run of forms these give it to a noun or to «то»: «с точным и взвешенным словом».
NOT_ABOUT_READER_BEFORE = {"с", "со", "между", "перед", "над", "под", "за", "по", "к",
                           "человеком", "делом", "чем", "чем-то", "кем-то", "проявление",
                           "самым", "наделяет", "наделены"}
# A noun at the end of the run takes the agreement: «дипломатичным, взвешенным мышлением».
NOUN_INSTRUMENTAL = re.compile(r"\w+(?:ом|ем|ём|ям|ам|ами|ями|ой|ей|ью)")
PRONOUN_FORMS = {"своей", "моей", "этой", "той", "вашей", "нашей", "одной", "другой",
                 "которой", "всей", "ней", "ей", "самой", "всем", "том", "ком", "чем", "нём",
                 "им"}
# Role nouns that have a feminine of their own.
MASC_NOUN = re.compile(r"(?:эгоист|неудачник|чудак|бездельник|трудоголик|упрямц|гордец|"
                       r"хитрец|счастливчик|мечтател)(?:ом|ем)")
# Short masculine forms right after «Вы» («Вы готов»); the reader's is «готовы».
MASC_SHORT = {"готов", "рад", "должен", "прав", "способен", "уверен", "один", "склонен",
              "открыт", "свободен", "согласен", "занят", "нужен", "одинок", "счастлив",
              "виноват", "силён", "уязвим", "сдержан", "доволен", "обязан", "вынужден",
              "намерен", "сам"}
SELF = {"самому", "самого", "самим"}
# «Вы — тот, кто…», «становитесь тем, кто…»: the reader as «тот», not «та».
THAT_ONE = {"тот", "тем", "того"}
BECOMING = re.compile(r"(?:станов|стал|стан|оказ|оста|быва|явля)")
ADVERB = re.compile(r"\w{3,}о")
INFINITIVE = re.compile(r"\w+(?:ть|ться|чь|сти|зти|йти)")
MASC_PAST = re.compile(r"\w+(?:[аяиеыу]л|ёл)|(?:с|по)?мог")


# Verbs whose dative object is other people: «помогаете бедным», «доверяйте опытным».
DATIVE_VERB = re.compile(r"(?:по)?(?:помог|помож|довер|сочувств|сопережив|уступ|служ|дар|"
                         r"дава|дайте|объясн|отвеча|улыба|звон|подража|завид|протягива|"
                         r"уделя|совету|рассказ|говор|пиш|писа|предлага|благодар)\w*")
def _is_reader(word):
    if word in READER_PRONOUNS:
        return True
    low = word.lower()
    return READER_VERB.fullmatch(low) is not None and low not in NOT_VERBS


def _in_run(word):
    low = word.lower()
    return low in JOINING or (INSTRUMENTAL.fullmatch(low) is not None and low not in NOT_ADJECTIVES)


def _predicate_instrumental(words, j):
    word = words[j].lower()
    if INSTRUMENTAL.fullmatch(word) is None or word in NOT_ADJECTIVES:
        return False
    end = j + 1
    while end < len(words) and (words[end].lower() in JOINING
                                 or INSTRUMENTAL.fullmatch(words[end].lower())
                                 or ADVERB.fullmatch(words[end].lower())):
        end += 1
    if end < len(words):
        noun = words[end].lower()
        if noun == "«" or (NOUN_INSTRUMENTAL.fullmatch(noun) and noun not in PRONOUN_FORMS):
            return False
    start = j - 1
    while start > 0 and _in_run(words[start]):
        start -= 1
    return words[start].lower() not in NOT_ABOUT_READER_BEFORE


def _masculine_after(words, i, j):
    word = words[j].lower()
    if MASC_NOUN.fullmatch(word):
        return True
    if word in THAT_ONE:
        # «тем» after any other verb is the plural dative: «помогаете тем, кто».
        return words[j + 1:j + 3] == [",", "кто"] and (
            word != "тем" or any(BECOMING.match(w.lower()) for w in words[i:j]))
    if word in MASC_SHORT:
        return words[i] == "Вы" and j == i + 1
    if words[i] in ("Вам", "Вами") and word not in ORDER:
        return False
    if any(DATIVE_VERB.fullmatch(w.lower()) for w in words[i:j]):
        return False
    return _predicate_instrumental(words, j)


def _self_about_reader(words, i):
    before = words[i - 1].lower() if i else ""
    after = words[i + 1].lower() if i + 1 < len(words) else ""
    if before in ("им", "ним"):
        return False
    return (after in ("собой", "себе", "себя") or before in ("вас", "вам")
            or INFINITIVE.fullmatch(after) is not None or after in PUNCTUATION)


def _sentence_places(sentence):
    words = TOKEN.findall(sentence)
    hits = set()
    seen = set()
    for i, word in enumerate(words):
        low = word.lower()
        third_person_before = bool(THIRD_PERSONS & seen)
        seen.add(low)
        if low == "я":
            for j in range(i + 1, min(i + 1 + WINDOW, len(words))):
                if words[j] in PUNCTUATION:
                    break
                if MASC_PAST.fullmatch(words[j].lower()):
                    hits.add(j)
                    break
            continue
        if low in SELF:
            if not third_person_before and _self_about_reader(words, i):
                hits.add(i)
            continue
        linking = low in LINKING and not third_person_before
        if not (linking or _is_reader(word)):
            continue
        if word in READER_PRONOUNS and i and words[i - 1].lower() in PREPOSITIONS:
            continue
        reach = WINDOW + 1 if linking else WINDOW
        for j in range(i + 1, min(i + 1 + reach, len(words))):
            if words[j] in CLAUSE_END:
                break
            if _masculine_after(words, i, j):
                hits.add(j)
    # A run joined by commas and «и»/«или» is one place: «сдержанным, вдумчивым и
    # несколько отстранённым».
    places = []
    for j in sorted(hits):
        if places and j - places[-1][-1] <= 3 and not CLAUSE_END & set(words[places[-1][-1]:j]):
            places[-1].append(j)
        else:
            places.append([j])
    return [" ".join(words[max(0, p[0] - 3):p[-1] + 1]) for p in places]


def masculine_places(text):
    """The phrases of the text that speak of the reader as a man, one per place."""
    return [place for sentence in SENTENCE_BREAK.split(text)
            for place in _sentence_places(sentence)]


# Role nouns of one sex: «исследователь», «труженика», «наставником», «хозяйка».
ROLE_STEM = (r"(?:\w{2,}(?:тел|ник|щик|чик|ист|ец|льц|нц|вц|рц|тц|дц|жц|ор)|знаток|интеллектуал|"
             r"профессионал|философ|стратег|дипломат|эрудит|вожак|хозяин|мастер|боец|бойц|"
             r"романтик|практик|скептик)")
ROLE_NOMINATIVE = re.compile(ROLE_STEM + r"ь?")
ROLE_ACCUSATIVE = re.compile(ROLE_STEM + r"[яа]")
ROLE_INSTRUMENTAL = re.compile(ROLE_STEM + r"(?:ем|ом)")
FEMININE_ROLE = re.compile(r"\w{3,}(?:ниц|щиц|чиц)(?:а|у|ей|ы)|\w{3,}ин(?:я|ю|ей)|"
                           r"хозяйк\w*|подруг\w*|"
                           r"\w{3,}ист(?:ка|ку|кой)")
# Nouns of those shapes that are no roles, or that name a man and a woman alike.
NOT_ROLES = {"человек", "человека", "человеком", "друг", "друга", "другом", "лидер", "лидера",
             "лидером", "автор", "автора", "автором", "глава", "главы", "источник", "источником",
             "праздник", "праздником", "дневник", "учебник", "черновик", "памятник", "спутник",
             "путь", "мир", "двигатель", "двигателем", "показатель", "знаменатель", "мотор",
             "мотором", "цвет", "вектор", "фактор", "фактором", "коридор", "простор", "простора",
             "простором", "выбор", "выбора", "выбором", "разговор", "разговора", "разговором",
             "спор", "спора", "спором", "отец", "отца", "отцом", "сердец", "конец", "конца",
             "концом", "образец", "образца", "образцом", "венец", "творец", "творца", "стиль",
             "специалист", "специалиста", "специалистом", "ребёнок", "ребёнка", "ребёнком",
             "душа", "души", "рука", "руки", "частью", "опорой", "загадкой", "находкой",
             "поддержкой", "связкой", "сторона", "стороны", "единица", "единицы", "единицей",
             "личность", "личности", "натура", "натуры", "натурой", "звезда", "звездой",
             "мостик", "мостиком", "камертон", "камертоном", "маяк", "маяком", "центр",
             "центром", "стержень", "стержнем", "сила", "силой", "порядка", "порядок",
             "примером", "пример", "примера", "вкладчик", "сотрудник", "сотрудника",
             "игрок", "игрока", "игроком"}
ROLE_AFTER = {("Вы", "—"), ("Вы", "-")}
SEEING = re.compile(r"(?:у|)вид(?:ят|ит|ели|ел|ела|еть)|рису(?:ют|ет)|считают|называют|зовут")
# «Молодому читателю»: the reader named by a role noun in the dative.
ROLE_DATIVE = re.compile(ROLE_STEM + r"[юу]")
ROLE_WORDS = {"роль", "роли", "ролью"}
# The linking verbs in the reader's own forms: «становитесь», «станьте», «кажетесь».
READER_LINKING = re.compile(r"(?:станов|стан|оста|оказ|будь|будете|явля|выступа|каж|выгляд)"
                            r"\w*(?:те|тесь)")
CLAUSE_STOP = CLAUSE_END | {"который", "которого", "которому", "которым", "кто", "что", "чтобы",
                            "где", "когда", "если", "но", "а"}
# Adjectives the masculine search lets pass because they often name others in the plural
# («помогайте слабым»), yet name the reader right after a linking verb («Станьте сильным»).
OTHERS_ADJECTIVES = {"сильным", "слабым", "взрослым", "пожилым", "молодым", "знакомым",
                     "незнакомым", "любимым", "близким", "родным", "старшим", "младшим",
                     "молчаливым", "посторонним", "домашним", "прошлым", "настоящим", "будущим"}
FEMININE_SHORT = {"готова", "рада", "должна", "права", "способна", "уверена", "одна",
                  "склонна", "открыта", "свободна", "согласна", "занята", "нужна", "одинока",
                  "счастлива", "виновата", "сильна", "уязвима", "сдержанна", "довольна",
                  "обязана", "вынуждена", "намерена", "сама"}
FEMININE_ADJECTIVE = re.compile(r"\w{2,}(?:н|ов|ев|ив|ск|цк|нн)ой|\w{2,}[шжчщ]ей")
FEMININE_PAST = re.compile(r"\w+(?:[аяиеыу]ла|ёла)|(?:с|по)?могла")


def _clause_after(words, i, reach=14):
    end = i + 1
    while end < len(words) and end <= i + reach and words[end].lower() not in CLAUSE_STOP:
        end += 1
    return range(i + 1, end)


def _role_places(words):
    hits = []
    for i, word in enumerate(words):
        low = word.lower()
        if (word, words[i + 1] if i + 1 < len(words) else "") in ROLE_AFTER:
            shapes = (ROLE_NOMINATIVE,)
            start = i + 1
        elif SEEING.fullmatch(low) and ("Вас" in words[i + 1:i + 4] or low.startswith("рису")):
            shapes = (ROLE_ACCUSATIVE, ROLE_NOMINATIVE)
            start = i
        elif low in ROLE_WORDS:
            shapes = (ROLE_ACCUSATIVE,)
            start = i
        elif ((READER_LINKING.fullmatch(low) or low in LINKING)
              and not THIRD_PERSONS & {w.lower() for w in words[:i]}):
            shapes = (ROLE_INSTRUMENTAL,)
            start = i
            # «главным собеседником остаётесь Вы»: the role before the verb.
            if READER_LINKING.fullmatch(low):
                hits += [j for j in range(max(0, i - 2), i)
                         if ROLE_INSTRUMENTAL.fullmatch(words[j].lower())
                         and words[j].lower() not in NOT_ROLES]
        else:
            continue
        for j in _clause_after(words, start):
            candidate = words[j].lower()
            if candidate in NOT_ROLES or words[j - 1].lower() in PREPOSITIONS - {"в"}:
                continue
            if (any(shape.fullmatch(candidate) for shape in shapes)
                    or FEMININE_ROLE.fullmatch(candidate)):
                hits.append(j)
    if len(words) > 1 and words[0].lower().endswith(("ому", "ему")) and ROLE_DATIVE.fullmatch(
            words[1].lower()):
        hits.append(1)
    return hits


def _self_places(words):
    """«сам» and «сама» with the reader as the subject of their clause."""
    hits = []
    for j, word in enumerate(words):
        if word.lower() not in ("сам", "сама"):
            continue
        i = j - 1
        while i >= 0 and words[i] not in CLAUSE_END and words[i] != ",":
            low = words[i].lower()
            if low in THIRD_PERSONS:
                break
            if _is_reader(words[i]) and words[i] not in ("Вас", "Вам", "Вами"):
                hits.append(j)
                break
            i -= 1
    return hits


def _predicate_places(words):
    """An adjective of the allowed list, or a feminine form, right after a linking verb."""
    hits = []
    for i, word in enumerate(words):
        low = word.lower()
        linking = READER_LINKING.fullmatch(low) or (
            low == "себя" and i and _is_reader(words[i - 1]))
        if not linking or THIRD_PERSONS & {w.lower() for w in words[:i]}:
            continue
        for j in range(i + 1, min(i + 3, len(words))):
            candidate = words[j].lower()
            if words[j] in PUNCTUATION or words[j - 1].lower() in PREPOSITIONS:
                break
            following = words[j + 1].lower() if j + 1 < len(words) else ""
            if NOUN_INSTRUMENTAL.fullmatch(following) and following not in PRONOUN_FORMS:
                break
            if candidate in OTHERS_ADJECTIVES:
                hits.append((j, "predicate"))
            elif FEMININE_ADJECTIVE.fullmatch(candidate):
                hits.append((j, "feminine"))
            elif not ADVERB.fullmatch(candidate) and candidate not in JOINING:
                break
    return hits


def _feminine_places(words):
    hits = []
    for i, word in enumerate(words):
        following = words[i + 1].lower() if i + 1 < len(words) else ""
        if word == "Вы" and following in FEMININE_SHORT:
            hits.append((i + 1, "feminine"))
        elif word.lower() == "я":
            for j in range(i + 1, min(i + 1 + WINDOW, len(words))):
                if words[j] in PUNCTUATION:
                    break
                if FEMININE_PAST.fullmatch(words[j].lower()):
                    hits.append((j, "feminine"))
                    break
        elif (word.lower() == "самой" and _self_about_reader(words, i)
              and words[i - 1].lower() not in ("неё", "ней", "её")):
            hits.append((i, "feminine"))
    return hits


def _grouped(words, hits):
    """Neighbouring finds of one kind in one clause are one place: «советник, миротворец»."""
    groups = []
    for j, kind in sorted(set(hits)):
        last = groups[-1] if groups else None
        if (last and last[0] == kind and j - last[2] <= 3
                and not CLAUSE_END & set(words[last[2]:j])):
            last[2] = j
        else:
            groups.append([kind, j, j])
    return [(kind, " ".join(words[max(0, first - 3):last + 1])) for kind, first, last in groups]


def reader_form_places(text):
    """(kind, phrase) for each place the text names its reader as of one sex: «masculine»
    for the places `masculine_places` finds, then «role» nouns, «self» («сам»),
    «predicate» adjectives and «feminine» forms."""
    places = [("masculine", place) for place in masculine_places(text)]
    for sentence in SENTENCE_BREAK.split(text):
        words = TOKEN.findall(sentence)
        hits = [(j, "role") for j in _role_places(words)]
        hits += [(j, "self") for j in _self_places(words)]
        hits += _predicate_places(words) + _feminine_places(words)
        places += _grouped(words, hits)
    return places
