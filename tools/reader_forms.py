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
