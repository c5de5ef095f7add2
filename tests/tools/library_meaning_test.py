"""Every rule of meaning fires on a sentence a reader once met in the library, and
lets a sentence that is true for every reader pass."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import library_claims  # noqa: E402
import library_limits as limits  # noqa: E402
import library_meaning as meaning  # noqa: E402
import library_rules as rules  # noqa: E402

# (the file the sentence stood in, the sentence, the claims its words make)
WORD_CLAIMS = [
    ("ShSud(3).txt", "Вам от природы дано облекать мысли и чувства в слова, образы и звуки.",
     {"has:3"}),
    ("Tintetification/Tintification(3-0).txt",
     "Среди цифр Вашего имени не нашлось тройки, и её урок — радость выражения: облекать "
     "чувство в слово.", {"lacks:3"}),
    ("ShSud(7).txt", "В Вашем имени заложена тяга к глубине.", {"has:7"}),
    ("Tintetification/Tintification(7-0).txt", "Семёрка, цифра глубины, в Вашем имени не звучит.",
     {"lacks:7"}),
    ("PlanV/Emoc/Emoc(6).txt", "Шестёрка — число любящей души, и в этом плане она у себя дома.",
     {"has:6"}),
    ("Tintetification/Tintification(6-0).txt", "Ни одна буква Вашего имени не несёт шестёрку.",
     {"lacks:6"}),
    ("ShSud(7).txt", "Поэтому тишина и уединение для Вас — необходимое условие.", {"solitude"}),
    ("ShHeart/ShHeart(2).txt", "Одиночество Вам не по душе.", {"company"}),
    ("ShSud(1).txt", "Вы умеете вести за собой.", {"leading"}),
    ("ShReal/ShReal(2).txt", "Ваше место — рядом с тем, кто ведёт.", {"following"}),
    ("ShSud(4).txt", "Если Вы взялись, дело будет выполнено вовремя.", {"finishing"}),
    ("PlanV/Fuses/Fuses(9).txt", "Дела копятся незавершёнными.", {"scattering"}),
    # The call of a number and what the name's sound carries hold side by side.
    ("ShSud(3).txt", "Тройка в числе судьбы зовёт на путь выражения.", set()),
    ("Tintetification/Tintification(3-0).txt",
     "В звучании Вашего имени нет тройки, и выражение приходит к Вам другими путями.", {"lacks:3"}),
    ("ShSud(5).txt", "Говорите «нет» тому, что отнимает время.", set()),
    ("ShSud(5).txt", "Вам не дано скучать.", {"lacks:5"}),
    ("PlanV/Intuitc/Intuitc(4).txt", "Вы не доверяете чутью, пока его не проверит опыт.",
     {"intuition-"}),
    ("PlanV/Emoc/Emoc(3).txt", "Вы не скрываете чувств.", {"expressive"}),
    ("TimeStage/TimeStage(8).txt", "Спешка восьмёрки может свести на нет сделанное.", set()),
]

# (rules, the file, the sentence, the label it is caught by)
QUOTED = [
    (rules.CHILD_SCENES, "ShOblik/ShOblik(9).txt",
     "Вас принимают за мудрого человека, который многое повидал.", "a life behind"),
    (rules.CHILD_SCENES, "ShOblik/ShOblik(8).txt", "Вам доверяют крупные дела и общие деньги.",
     "money"),
    (rules.CHILD_SCENES, "Challenge/Challenge(8-4).txt",
     "В эти годы встают вопросы обеспеченности, распоряжения имуществом, передачи дела или "
     "опыта тем, кто идёт следом.", "estates"),
    (rules.CHILD_SCENES, "Challenge/Challenge(8).txt",
     "В семье достаток может быть предметом постоянной тревоги, или, напротив, успех и "
     "богатство ставятся выше всего остального.", "money"),
    (rules.CHILD_SCENES, "PersonNumber/PersonNumberYear(5).txt",
     "Помните, что не всякая искра разгорается в долгий огонь.", "romance"),
    (rules.ELDER_SCENES, "ShSud(2).txt", "Из профессий этой силе подходят медицина и педагогика.",
     "professions to choose"),
    (rules.ELDER_SCENES, "PlanV/Fuses/Fuses(5).txt",
     "Тренируйтесь регулярно: неделя плавания, неделя пеших маршрутов.", "strenuous training"),
    (rules.ELDER_SCENES, "PlanV/Fuses/Fuses(1).txt", "Подойдут бег на время, велосипед, лыжи.",
     "strenuous training"),
    (rules.ELDER_SCENES, "TimeStage/TimeStage(4).txt", "Если эти годы ещё впереди, готовьтесь.",
     "a long future"),
    (rules.CERTAINTY, "PlanV/Intuitc/Intuitc(9).txt", "Вы иногда предвидите события.",
     "second sight"),
    (rules.CERTAINTY, "PersonNumber/PersonNumberYear(8).txt", "Деньги в этот год идут в руки.",
     "money foretold"),
    (rules.CERTAINTY, "SilaLife/SilaLife(9).txt", "В Вашей жизни немало прощаний.", "fate"),
    (rules.CERTAINTY, "PersonNumber/PersonNumberYear(9).txt",
     "Затевать крупные новые проекты в этот год лучше не спешить.", "deciding by the numbers"),
    (rules.CERTAINTY, "Challenge/Challenge(1).txt",
     "Часто рядом с ребёнком оказывается сильный, властный взрослый.", "the reader's family"),
    (rules.CERTAINTY, "Challenge/Challenge(8).txt",
     "В семье достаток может быть предметом постоянной тревоги.", "the reader's family"),
    (rules.LANGUAGE, "SilaLife/SilaLife(9).txt",
     "Вы щедро отдаёте силы, живёте заботами других и не замечает усталости.",
     "«Вы» with a verb of «он»"),
    (rules.LANGUAGE, "PlanV/SumPlan/SumPlan(3).txt", "Сложив четыре плана, карта получает итог.",
     "an adverbial participle without its doer"),
    (rules.LANGUAGE, "ShSud(3).txt",
     "Возвращайтесь к удачной мысли назавтра, пока она не остыла.",
     "a thought kept warm overnight"),
    (rules.LANGUAGE, "ShSud(4).txt", "Ваш ключ — разнообразие внутри постоянства.", "a calque"),
    (rules.LANGUAGE, "ShHeart(6).txt", "Ставьте разумные границы.", "a calque"),
    (rules.LANGUAGE, "ShReal(1).txt", "Договоритесь с собой о малом.", "a calque"),
    (rules.LANGUAGE, "ShOblik(4).txt", "Чтобы Ваш облик работал на Вас, следите за осанкой.",
     "a calque"),
    (rules.LANGUAGE, "Challenge/Challenge(1).txt",
     "Ребёнку помогают решения, которые взрослые доверяют ему целиком.", "the child as «он»"),
    (rules.SEXED_THINGS, "ShOblik/ShOblik(7).txt", "Вам идёт простая, но редкая брошь.",
     "a thing worn by one sex"),
    (rules.SEXED_THINGS, "ShOblik/ShOblik(5).txt",
     "Знакомые не сразу узнают Вас после новой стрижки или непривычного наряда.",
     "a thing worn by one sex"),
    (rules.PAIR_SCENES, "Pair/Pair(1-6).txt", "В этой паре встречаются воля и забота.", "a couple"),
    (rules.PAIR_SCENES, "Pair/Pair(2-6).txt", "Близость растёт из мелочей.", "a couple"),
    (rules.PAIR_SCENES, "Pair/Pair(1-6).txt", "Пусть единица возьмёт на себя общий ужин.",
     "a shared home or intimacy"),
    (rules.PAIR_SCENES, "Pair/Pair(2-6).txt", "Проведите вечер только вдвоём.",
     "a shared home or intimacy"),
    (rules.PAIR_SCENES, "Pair/Pair(5-5).txt", "Повесьте карту мест, где вы побывали вдвоём.",
     "a shared home or intimacy"),
    (rules.PAIR_SCENES, "Pair/Pair(5-8).txt", "Попробуйте скалолазание или байдарку.",
     "a strenuous exercise"),
    (rules.PAIR_SCENES, "Pair/Pair(8-8).txt", "Сплав по реке сближает.", "a strenuous exercise"),
    (rules.PAIR_SCENES, "Pair/Pair(4-8).txt", "Отправьтесь в долгий поход.", "a strenuous exercise"),
    (rules.PAIR_SEX, "Pair/Pair(6-8).txt", "Каждый из вас привык решать сам.",
     "one of the two as a man"),
    (rules.PAIR_SEX, "Pair/Pair(6-8).txt", "Один из вас смог уступить.", "one of the two as a man"),
    (rules.ONE_THING_EACH, "PlanV/Fuses/Fuses(0).txt",
     "Физический план собирает буквы со значениями четыре и пять.",
     "an empty plane that speaks of digits"),
    (rules.ONE_THING_EACH, "Tintetification/Tintification(4-0).txt",
     "Физический план от этого не пустеет.", "a missing digit that speaks of a plane"),
    (rules.ONE_THING_EACH, "Tintetification/Tintification(7-0).txt",
     "Имя не уводит в размышления и не ставит заранее вопроса «почему».",
     "the whole name said to lack what its sums may carry"),
    (rules.ONE_THING_EACH, "Tintetification/Tintification(1-0).txt",
     "Звук имени не добавляет настойчивой ноты почина.",
     "the whole name said to lack what its sums may carry"),
]
# Sentences true for every reader that the same rules let pass.
PASSING = [
    (rules.CHILD_SCENES, "ShOblik/ShOblik(8).txt", "Люди доверяют Вам общее дело."),
    (rules.ELDER_SCENES, "ShSud(2).txt", "Сила двойки видна там, где нужно примирить и соединить."),
    (rules.CERTAINTY, "PlanV/Intuitc/Intuitc(9).txt", "Вы замечаете настроение собеседника."),
    (rules.LANGUAGE, "SilaLife/SilaLife(9).txt", "Вы живёте заботами других и не замечаете усталости."),
    (rules.PAIR_SCENES, "Pair/Pair(5-5).txt", "Отметьте на карте пару мест, где хочется побывать."),
    (rules.PAIR_SCENES, "Pair/Pair(1-6).txt", "Поменяйтесь ролями на один вечер за настольной игрой."),
    (rules.PAIR_SEX, "Pair/Pair(6-8).txt", "Каждому из вас привычно решать самому."),
    (rules.CERTAINTY, "Pair/Pair(6-8).txt", "Шестёрка чувствует, когда другому тяжело."),
    (rules.SEXED_THINGS, "ShOblik/ShOblik(7).txt", "Вам идут простые вещи и старые часы."),
    (rules.CHILD_SCENES, "PlanV/Emoc/Emoc(9).txt", "Сострадание доходит до конкретного человека."),
    (rules.CHILD_SCENES, "ShReal/ShReal(4).txt", "У такого пути есть преимущество."),
    (rules.CHILD_SCENES, "Challenge/Challenge(1-4).txt", "Вызов вторая половина жизни несёт свой."),
    (rules.CERTAINTY, "Challenge/Challenge(5).txt", "Непредвиденный поворот не пугает пятёрку."),
    (rules.SOFTWARE, "Tintetification/Tintification(1).txt", "Воля звучит отчётливо."),
    (rules.ONE_THING_EACH, "PlanV/Fuses/Fuses(0).txt", "Физический план Вашего имени пуст."),
    (rules.ONE_THING_EACH, "Tintetification/Tintification(7-0).txt",
     "Ни одна буква Вашего имени сама по себе не имеет значения семь."),
]


class WordClaimsTest(unittest.TestCase):
    def test_the_quoted_sentences_claim_what_they_say(self):
        for name, sentence, expected in WORD_CLAIMS:
            with self.subTest(sentence=sentence):
                text = f"ЗАГОЛОВОК\r\n\r\n{sentence}\r\n"
                self.assertEqual(set(meaning.word_claims(name, text)), expected)

    def test_tags_and_words_must_agree_both_ways(self):
        text = "ЧИСЛО СУДЬБЫ 3\r\n\r\nВам от природы дано облекать мысли в слова.\r\n"
        self.assertEqual([c for c, _ in meaning.mismatches("ShSud(3).txt", text, {"call:3"})],
                         ["has:3"])
        self.assertEqual([c for c, _ in meaning.mismatches("ShSud(3).txt", text,
                                                           {"has:3", "solitude"})], ["solitude"])
        self.assertEqual(meaning.mismatches("ShSud(3).txt", text, {"has:3"}), [])

    def test_each_quoted_contradiction_is_a_conflict(self):
        conflicts = library_claims.read_conflicts()
        pairs = {"lesson against nature": ("has:3", "lacks:3"), "solitude": ("solitude", "company"),
                 "leading": ("leading", "following"), "finishing": ("finishing", "scattering")}
        for what, (a, b) in pairs.items():
            with self.subTest(what=what):
                self.assertIn(frozenset((a, b)), conflicts)

    def test_a_conflict_with_an_empty_side_is_named(self):
        with tempfile.NamedTemporaryFile("w", suffix=".tsv", encoding="utf-8") as file:
            file.write("has:D\tlacks:D\nsolitude\tcompany\n")
            file.flush()
            claims = {"a": {"has:3"}, "b": {"lacks:5"}, "c": {"solitude"}}
            self.assertEqual(library_claims.empty_sides(claims, pathlib.Path(file.name)),
                             [("solitude", "company")])


class MeaningRulesTest(unittest.TestCase):
    def test_each_rule_fires_on_its_quote(self):
        for rule_list, name, sentence, label in QUOTED:
            with self.subTest(sentence=sentence):
                self.assertIn(label, [found for found, _ in rules.finds(rule_list, name, sentence)])

    def test_wording_true_for_every_reader_passes(self):
        for rule_list, name, sentence in PASSING:
            with self.subTest(sentence=sentence):
                self.assertEqual(rules.finds(rule_list, name, sentence), [])


class ReportLimitsTest(unittest.TestCase):
    def excesses(self, texts, files=None):
        counts = limits.text_counts({n: "ЗАГОЛОВОК\r\n\r\n" + t for n, t in texts.items()})
        return [limit for limit, _, _ in limits.report_excesses(files or list(texts), counts)]

    def test_advice_in_three_texts_of_a_report_is_too_much(self):
        texts = {"a": "Ложитесь спать вовремя.", "b": "Хороший сон важен.",
                 "c": "Перед сном отложите дела."}
        self.assertEqual(self.excesses(texts), ["the advice «sleep» in more than 2 texts"])
        self.assertEqual(self.excesses(texts, ["a", "b"]), [])

    def test_inspiration_is_no_advice_on_breathing(self):
        self.assertEqual(self.excesses({n: "Вдохновение и вдох." for n in "abc"}),
                         ["the advice «breathing» in more than 2 texts"])
        self.assertEqual(self.excesses({n: "Вдохновение приходит." for n in "abc"}), [])

    def test_a_stock_image_twice_is_too_much(self):
        texts = {"a": "Это ловушка.", "b": "Внутренний стержень крепнет. Новая ловушка."}
        self.assertEqual(self.excesses(texts), ["the image «a trap» more than once"])
        texts = {"a": "Просто чашка чая и доброе слово.", "b": "Предложить гостю чаю."}
        self.assertEqual(self.excesses(texts), ["the image «a cup of tea» more than once"])
        self.assertEqual(self.excesses({"a": "Полить цветы.", "b": "Цветы на столе."}), [])

    def test_imperatives_are_counted_without_the_indicative(self):
        self.assertEqual(limits.imperatives("Слушайте, говорите, будьте рядом."), 3)
        self.assertEqual(limits.imperatives("Вы говорите спокойно, и Вас слушают."), 0)
        self.assertEqual(limits.imperatives("Вы чувствуете, что нужно людям, и хотите помочь."), 0)
        texts = {f"t{i}": "Слушайте, пробуйте, отдыхайте, пишите." for i in range(16)}
        self.assertEqual(self.excesses(texts), ["more than 60 imperatives"])

    def test_ages_enumerated_in_four_texts_are_too_many(self):
        texts = {f"t{i}": "В детстве это игра, в зрелые годы — дело." for i in range(4)}
        self.assertEqual(self.excesses(texts), ["ages enumerated in more than 3 texts"])
        self.assertEqual(self.excesses({"t": "В детстве это игра."}), [])


if __name__ == "__main__":
    unittest.main()
