"""The library's word rules and claim conflicts catch what a reader stumbles on,
and let the wording that is right for every reader pass."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import check_library  # noqa: E402
import library_claims  # noqa: E402
import library_reports  # noqa: E402
import library_rules as rules  # noqa: E402

# (rules, the file the sentence stands in, sentence, what it should be caught as or None)
CASES = [
    (rules.ADULT_SCENES, "ShOblik/ShOblik(1).txt", "На первом свидании Вы держитесь уверенно.",
     "a date"),
    (rules.ADULT_SCENES, "ShOblik/ShOblik(4).txt", "На собеседовании Вы производите впечатление.",
     "a job interview"),
    (rules.ADULT_SCENES, "Challenge/Habit/Habit(4).txt", "Счета оплачиваете заранее.",
     "paying bills"),
    (rules.ADULT_SCENES, "PersonNumber/PersonNumberYear(5).txt", "Пейте меньше кофе.", "coffee"),
    (rules.ADULT_SCENES, "PersonNumber/PersonNumberYear(5).txt",
     "Перед подписью под важной бумагой будьте внимательны.", "signing papers"),
    (rules.ADULT_SCENES, "ShReal/ShReal(1).txt", "Всё, что Вы накапливали в молодости, пригодится.",
     "youth as the past"),
    (rules.ADULT_SCENES, "ShReal/ShReal(1).txt", "Поворот бывает внезапным — увольнение, переезд.",
     "dismissal"),
    (rules.ADULT_SCENES, "ShReal/ShReal(1).txt", "Бывает и развод.", "divorce"),
    (rules.ADULT_SCENES, "ShSud(6).txt", "Брак становится школой жизни.", "marriage"),
    (rules.ADULT_SCENES, "ShSud(6).txt", "Главной школой становится воспитание детей.",
     "raising children"),
    (rules.ADULT_SCENES, "Challenge/Challenge(3-4).txt",
     "Если Вы читаете это в молодости, записывайте истории.", None),
    (rules.ADULT_SCENES, "Challenge/Challenge(0).txt", "Дети любят играть во дворе.", None),
    (rules.YOUTH_SCENES, "ShOblik/ShOblik(8).txt",
     "Вы кажетесь уверенными, даже если только начинаете свой путь.", "just setting out"),
    (rules.YOUTH_SCENES, "ShReal/ShReal(5).txt", "Вы решаетесь сменить профессию.",
     "a change of profession"),
    (rules.YOUTH_SCENES, "PlanV/Mental/Mentel(1).txt", "Вам по силам роль в школьном проекте.",
     "a school project"),
    (rules.YOUTH_SCENES, "PersonNumber/PersonNumberYear(4).txt",
     "Составить план на несколько лет.", "a plan for years ahead"),
    (rules.SOFTWARE, "Tintetification/ItogTintification/ItogTIntotification(5).txt",
     "Итог по цифре выходит в отчёт лишь тогда.", "the report"),
    (rules.SOFTWARE, "Tintetification/Tintification(8-5).txt",
     "Эта часть расчёта говорит о восьмёрке.", "the calculation"),
    (rules.SOFTWARE, "Tintetification/Tintification(2-0).txt",
     "Она приходит через общий итог расчёта.", "the calculation"),
    (rules.SOFTWARE, "PlanV/Mental/Mentel(8).txt",
     "Расчёт постепенно вытесняет из решений живое тепло.", None),
    (rules.SOFTWARE, "PlanV/Mental/Mentel(5).txt", "Учёба по строгой программе даётся трудно.",
     None),
    (rules.THIRD_PERSON, "Tintetification/Tintification(7-0).txt",
     "Тем же, у кого семёрка стоит рядом, глубина знакома.", "a third person for the reader"),
    (rules.THIRD_PERSON, "Tintetification/Tintification(5-0).txt",
     "Когда же пятёрка входит в число Ваших основных чисел, всё иначе.",
     "a hedge on the core numbers"),
    (rules.THIRD_PERSON, "Challenge/Challenge(1).txt", "Помогайте тем, кто просит.", None),
    (rules.STRENGTH, "PlanV/Intuitc/Intuitc(7).txt", "У Вас он выражен особенно ярко.",
     "a strength one letter cannot carry"),
    (rules.STRENGTH, "SilaLife/SilaLife(6).txt", "Ваша сила особенно ярко проявляется в беде.",
     None),
    (rules.HABIT_LETTERS, "Challenge/Habit/Habit(8).txt", "Восемь букв выдают деловые привычки.",
     "letters counted for the habit number"),
    (rules.HABIT_LETTERS, "Challenge/Habit/Habit(8).txt",
     "Восемь знаков имени выдают деловые привычки.", None),
    (rules.BODY, "ShReal/ShReal(6).txt", "Цвет и порядок успокаивают Вас лучше любых лекарств.",
     "medicine"),
    (rules.BODY, "PersonNumber/PersonNumberYear(7).txt",
     "Организм в этот год просит восстановления.", "the organism"),
    (rules.BODY, "PlanV/Fuses/Fuses(2).txt",
     "Обида превращается у Вас в скованность во всём теле.", "a bodily symptom"),
    (rules.BODY, "PlanV/Fuses/Fuses(2).txt", "Ложитесь спать в одно и то же время.", None),
    (rules.ABSENCE_DEFINED, "Tintetification/Tintification(2-0).txt",
     "Цифра, которой нет среди букв имени, не означает пробела в характере.",
     "the missing digit defined again"),
    (rules.ABSENCE_DEFINED, "Tintetification/Tintification(6-0).txt",
     "Нуль под какой-либо цифрой в счёте букв имени — это не пустота, а урок.",
     "the missing digit defined again"),
    (rules.ABSENCE_DEFINED, "Tintetification/Tintification(2-0).txt",
     "В буквах Вашего имени не встречается двойка, и её урок — умение слушать.", None),
    (rules.ABSENCE_DEFINED, "Tintetification/Tintification(5-5).txt",
     "Цифра, которая занимает в имени пять мест и больше, находится в избытке.", None),
    (rules.ABSENCE_DEFINED, "PlanV/SumPlan/SumPlan(4).txt",
     "Цифра, которой нет в имени, обозначает урок.", None),
    (rules.PAIR_BOND, "Pair/Pair(2-6).txt", "Ваша любовь крепнет, когда вы говорите прямо.",
     "romance"),
    (rules.PAIR_BOND, "Pair/Pair(4-8).txt", "Муж строит, жена считает.", "marriage"),
    (rules.PAIR_BOND, "Pair/Pair(1-9).txt", "Когда родитель торопит, ребёнок упрямится.",
     "family roles"),
    (rules.PAIR_BOND, "Pair/Pair(1-8).txt", "Один из вас быстро становится начальником.",
     "a boss and a worker"),
    (rules.PAIR_BOND, "Pair/Pair(2-6).txt",
     "Каждый из вас по-своему любит порядок и умеет беречь друг друга.", None),
    (rules.PAIR_BOND, "Pair/Pair(3-3).txt", "Соберите из общего материала что-то своё.", None),
    (rules.PAIR_SEX, "Pair/Pair(5-5).txt", "Вы оба любите дорогу.", "the two as of one sex"),
    (rules.PAIR_SEX, "Pair/Pair(5-5).txt", "Вам обеим тесно в четырёх стенах.",
     "the two as of one sex"),
    (rules.PAIR_SEX, "Pair/Pair(5-5).txt", "Вам двоим тесно, и обе стороны правы.", None),
    (rules.PAIR_SEX, "Pair/Pair(6-6).txt", "Если один из вас устал, другой поможет.",
     "one of the two as a man"),
    (rules.PAIR_SEX, "Pair/Pair(1-7).txt", "Каждый из вас по-своему склонен спешить.",
     "one of the two as a man"),
    (rules.PAIR_SEX, "Pair/Pair(6-6).txt", "Если одному из вас тяжело, другой поможет.", None),
    (rules.PAIR_SEX, "Pair/Pair(1-1).txt", "Каждый из вас по-своему держит слово.", None),
]


class WordRulesTest(unittest.TestCase):
    def test_catch_the_quoted_cases_and_pass_the_rest(self):
        for rule_list, name, sentence, expected in CASES:
            with self.subTest(sentence=sentence):
                labels = [label for label, _ in rules.finds(rule_list, name, sentence)]
                self.assertEqual(labels, [expected] if expected else [])

    def test_a_rule_for_some_folders_passes_the_others(self):
        self.assertEqual(rules.finds(rules.HABIT_LETTERS, "ShSud(1).txt", "Восемь букв."), [])
        self.assertEqual(rules.finds(rules.PAIR_BOND, "SilaLife/SilaLife(6).txt",
                                     "Семья для Вас — глубокая ценность."), [])

    def test_advice_in_more_files_than_allowed_is_counted(self):
        texts = {f"t{i}": "Раз в неделю гуляйте." for i in range(4)}
        texts["other"] = "Гуляйте."
        self.assertEqual(rules.remedy_files(texts)["once a week"], ["t0", "t1", "t2", "t3"])


class PairLayoutTest(unittest.TestCase):
    def test_a_pair_heading_names_both_numbers(self):
        body = "\r\n\r\nТекст.\r\n"
        for heading, problems in (("СОЧЕТАНИЕ СИЛ РОЖДЕНИЯ 2 И 7", 0),
                                  ("СОЧЕТАНИЕ СИЛ РОЖДЕНИЯ 7 И 2", 1),
                                  ("СИЛА РОЖДЕНИЯ 2", 1)):
            with self.subTest(heading=heading):
                self.assertEqual(len(check_library.layout_problems(
                    "Pair/Pair(2-7).txt", heading + body)), problems)


class BandsTest(unittest.TestCase):
    def problems_of(self, name, words):
        """The problems of a text of `words` words of nine letters under `name`."""
        heading = "ПЕРСОНАЛЬНЫЙ ДЕНЬ 3" if "Day" in name else "ПЕРСОНАЛЬНЫЙ МЕСЯЦ 3"
        with tempfile.TemporaryDirectory() as root:
            path = pathlib.Path(root) / name
            path.parent.mkdir(parents=True)
            body = " ".join(["спокойно"] * words)
            path.write_bytes(f"{heading}\r\n\r\n{body}.\r\n".encode("cp1251"))
            problems = check_library.Problems()
            check_library.file_problems(problems, name, check_library.length_band_of(name),
                                        pathlib.Path(root))
        return [message for _, _, message in problems.items]

    def test_the_personal_month_and_day_texts_keep_their_own_bands(self):
        cases = [
            ("PersonNumber/PersonNumberDay(3).txt", 80, []),
            ("PersonNumber/PersonNumberDay(3).txt", 55, ["55 words, outside 60-120"]),
            ("PersonNumber/PersonNumberDay(3).txt", 125,
             ["1144 characters, outside 400-1000", "125 words, outside 60-120"]),
            ("PersonNumber/PersonNumberMonth(3).txt", 110, ["110 words, outside 120-200"]),
            ("PersonNumber/PersonNumberMonth(3).txt", 160, []),
        ]
        for name, words, expected in cases:
            with self.subTest(name=name, words=words):
                self.assertEqual(self.problems_of(name, words), expected)

    def test_the_personal_year_texts_are_measured_by_their_folder(self):
        self.assertEqual(check_library.length_band_of("PersonNumber/PersonNumberYear(3).txt"),
                         check_library.LENGTH_BANDS["PersonNumber/"])
        self.assertIsNone(check_library.word_band_of("PersonNumber/PersonNumberYear(3).txt"))


class ClaimsTest(unittest.TestCase):
    CLAIMS = {
        "Challenge/Challenge(3-3).txt": {"has:3"},
        "Tintetification/Tintification(3-0).txt": {"lacks:3"},
        "PlanV/Mental/Mentel(0).txt": {"intuition+", "hands+"},
        "PlanV/Intuitc/Intuitc(0).txt": {"intuition-", "facts+"},
        "PlanV/Fuses/Fuses(0).txt": {"routine-", "hands-", "plane-empty"},
        "Challenge/Habit/Habit(4).txt": {"routine+"},
        "TimeStage/TimeStage(3).txt": {"none"},
    }

    def test_the_quoted_contradictions_conflict(self):
        conflicts = library_claims.read_conflicts()
        found = library_claims.conflicting_pairs(list(self.CLAIMS), self.CLAIMS, conflicts)
        pairs = {(a, b) for a, b, _, _ in found}
        self.assertEqual(pairs, {
            ("Challenge/Challenge(3-3).txt", "Tintetification/Tintification(3-0).txt"),
            ("PlanV/Intuitc/Intuitc(0).txt", "PlanV/Mental/Mentel(0).txt"),
            ("Challenge/Habit/Habit(4).txt", "PlanV/Fuses/Fuses(0).txt"),
            ("PlanV/Fuses/Fuses(0).txt", "PlanV/Mental/Mentel(0).txt"),
        })

    def test_a_lack_conflicts_only_with_its_own_digit(self):
        claims = {"a": {"lacks:5"}, "b": {"has:4"}, "c": {"practise:5"}}
        self.assertEqual(library_claims.conflicting_pairs(
            list(claims), claims, library_claims.read_conflicts()), set())


class ReportPairsTest(unittest.TestCase):
    def test_a_run_of_six_words_in_two_texts_of_a_report_is_found_once(self):
        texts = {"a": "Мы идём домой по тихой улице вечером.",
                 "b": "Вчера мы идём домой по тихой улице.", "c": "Совсем другое."}
        runs = library_reports.shared_runs(texts)
        self.assertEqual(runs, {("a", "b"): ["мы идем домой по тихой улице"]})
        found = library_reports.co_selected(["reader 1", "reader 2"],
                                            [["a", "c"], ["b", "a", "a"]], runs)
        self.assertEqual(found.first_reader, {("a", "b"): "reader 2"})
        self.assertEqual(found.reports_with_any, 1)

    def test_the_same_text_twice_shares_nothing_with_itself(self):
        runs = library_reports.shared_runs({"stage": "Один два три четыре пять шесть семь."})
        self.assertEqual(library_reports.co_selected(["r"], [["stage", "stage"]], runs)
                         .reports_with_any, 0)


if __name__ == "__main__":
    unittest.main()
