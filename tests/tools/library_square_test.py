"""The rules for the texts of the square of the birth date, and the rule of family
roles that holds for every text: each fires on a sentence a reader would stumble
on and lets the wording that is right for every reader pass."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import check_library  # noqa: E402
import library_meaning as meaning  # noqa: E402
import library_rules as rules  # noqa: E402

# (rules, the file the sentence stands in, sentence, what it should be caught as or None)
CASES = [
    (rules.FAMILY_ROLES, "Square/Line(2-3).txt", "Вы рано становитесь хозяйкой в доме.",
     "a gendered role in the family"),
    (rules.FAMILY_ROLES, "Square/Line(2-2).txt", "Роль главы семьи Вам по плечу.",
     "a gendered role in the family"),
    (rules.FAMILY_ROLES, "Square/Line(5-3).txt", "Вы надёжный добытчик и опора дома.",
     "a gendered role in the family"),
    (rules.FAMILY_ROLES, "ShSud(6).txt", "Женская роль в доме Вам понятна.",
     "a gendered role in the family"),
    (rules.FAMILY_ROLES, "ShSud(6).txt", "Мужское дело — чинить и строить.",
     "a gendered role in the family"),
    (rules.FAMILY_ROLES, "Square/Line(2-1).txt", "Вы хранительница тепла для своих.",
     "a gendered role in the family"),
    (rules.FAMILY_ROLES, "Square/Line(2-3).txt",
     "Дом держится на заботе всех, кто в нём живёт.", None),
    (rules.FAMILY_ROLES, "Square/Line(5-2).txt", "Вы по-хозяйски бережёте вещи и время.", None),
    (rules.SQUARE_SCENES, "Square/Cell(4-3).txt", "Крепкое здоровье Вам обеспечено.", "health"),
    (rules.SQUARE_SCENES, "Square/Cell(4-0).txt", "Вы чаще других болеете зимой.", "health"),
    (rules.SQUARE_SCENES, "Square/Cell(4-3).txt",
     "Бодрость держится на ровном ритме дня и на заботе о себе.", None),
    (rules.SQUARE_SCENES, "ShSud(4).txt", "Крепкое здоровье Вам обеспечено.", None),
    (rules.SQUARE_SCENES, "Square/Line(8-3).txt", "Страстная натура ярче всего видна в любви.",
     "romance or sex"),
    (rules.SQUARE_SCENES, "Square/Line(8-3).txt", "Партнёру с Вами непросто.", "romance or sex"),
    (rules.SQUARE_SCENES, "Square/Line(8-2).txt",
     "Темперамент виден в том, как быстро Вы берётесь за новое.", None),
    (rules.SQUARE_SCENES, "Square/Line(2-2).txt", "Дом оставляет место для других увлечений.",
     None),
    (rules.SQUARE_SCENES, "Square/Cell(7-3).txt", "Вам везёт там, где другие отступают.",
     "luck promised"),
    (rules.SQUARE_SCENES, "Square/Cell(7-2).txt", "Удача на Вашей стороне.", "luck promised"),
    (rules.SQUARE_SCENES, "Square/Cell(7-2).txt", "Многое удачно получается с первой попытки.",
     None),
    (rules.SQUARE_SCENES, "Square/Cell(1-1).txt", "Это видно и в Вашем имени.", "the name"),
    (rules.SQUARE_SCENES, "Square/Cell(1-1).txt", "Это видно и в дате рождения.", None),
    (rules.SQUARE_SEX, "Square/Cell(1-5).txt", "Для женщины такой характер — редкость.",
     "a sex named"),
    (rules.SQUARE_SEX, "Square/Cell(1-5).txt", "Мальчику с такой клеткой нужен простор.",
     "a sex named"),
    (rules.SQUARE_SEX, "Square/Cell(1-5).txt", "Ребёнку с такой клеткой нужен простор.", None),
    (rules.SQUARE_SEX, "ShSud(1).txt", "Для женщины такой характер — редкость.", None),
    (rules.SQUARE_COUNT, "Square/Cell(1-3).txt", "Три единицы дают ровный характер.", None),
    (rules.SQUARE_COUNT, "Square/Cell(1-3).txt", "Две единицы дают мягкий характер.",
     "a count other than the cell's"),
    (rules.SQUARE_COUNT, "Square/Cell(1-6).txt", "Семь единиц встречаются редко.", None),
    (rules.SQUARE_COUNT, "Square/Cell(9-2).txt", "Даже три девятки говорят о том же.",
     "a count other than the cell's"),
    (rules.SQUARE_COUNT, "Square/Cell(9-2).txt", "Две девятки говорят о живой памяти.", None),
]


class SquareRulesTest(unittest.TestCase):
    def test_catch_the_quoted_cases_and_pass_the_rest(self):
        for rule_list, name, sentence, expected in CASES:
            with self.subTest(sentence=sentence, name=name):
                labels = [label for label, _ in rules.finds(rule_list, name, sentence)]
                self.assertEqual(labels, [expected] if expected else [])

    def test_no_text_of_the_library_gives_the_family_a_gendered_role(self):
        root = pathlib.Path(__file__).resolve().parents[2] / "Zifarion" / "Interpritation"
        for path in root.rglob("*.txt"):
            name = str(path.relative_to(root))
            with self.subTest(name=name):
                self.assertEqual(rules.finds(rules.FAMILY_ROLES, name,
                                             path.read_bytes().decode("cp1251")), [])


class SquareLayoutTest(unittest.TestCase):
    BODY = "\r\n\r\nТекст.\r\n"

    def test_a_heading_names_the_cell_or_line_and_its_count(self):
        cases = [
            ("Square/Cell(1-3).txt", "КЛЕТКА 1, ХАРАКТЕР И ВОЛЯ: 111", 0),
            ("Square/Cell(1-3).txt", "КЛЕТКА 1, ХАРАКТЕР И ВОЛЯ: 11", 1),
            ("Square/Cell(4-0).txt", "КЛЕТКА 4, БОДРОСТЬ И ЗАБОТА: БЕЗ ЦИФР", 0),
            ("Square/Cell(9-6).txt", "КЛЕТКА 9, ПАМЯТЬ И УМ: 999999 И БОЛЬШЕ", 0),
            ("Square/Cell(9-6).txt", "ПАМЯТЬ 9", 1),
            ("Square/Line(8-3).txt", "ДИАГОНАЛЬ 3-5-7, ТЕМПЕРАМЕНТ: 6 ЦИФР И БОЛЬШЕ", 0),
            ("Square/Line(2-1).txt", "СТРОКА 2-5-8, СЕМЬЯ: ОТ 0 ДО 2 ЦИФР", 0),
            ("Square/Line(2-1).txt", "СТРОКА 2-5-8, СЕМЬЯ: ОТ 3 ДО 5 ЦИФР", 1),
        ]
        for name, heading, problems in cases:
            with self.subTest(name=name, heading=heading):
                self.assertEqual(len(check_library.layout_problems(name, heading + self.BODY)),
                                 problems)

    def problems_of(self, name, words):
        with tempfile.TemporaryDirectory() as root:
            path = pathlib.Path(root) / name
            path.parent.mkdir(parents=True)
            body = " ".join(["спокойно"] * words)
            path.write_bytes(f"{check_library.square_heading(name)}\r\n\r\n{body}.\r\n"
                             .encode("cp1251"))
            problems = check_library.Problems()
            check_library.file_problems(problems, name, check_library.length_band_of(name),
                                        pathlib.Path(root))
        return [message for _, _, message in problems.items]

    def test_the_cells_and_lines_keep_their_bands(self):
        cases = [
            ("Square/Cell(2-1).txt", 100, []),
            ("Square/Cell(2-1).txt", 65, ["65 words, outside 70-150"]),
            ("Square/Cell(2-1).txt", 155, ["1415 characters, outside 450-1150",
                                           "155 words, outside 70-150"]),
            ("Square/Line(3-2).txt", 90, []),
            ("Square/Line(3-2).txt", 55, ["55 words, outside 60-120"]),
            ("Square/Line(3-2).txt", 125, ["1163 characters, outside 400-950",
                                           "125 words, outside 60-120"]),
        ]
        for name, words, expected in cases:
            with self.subTest(name=name, words=words):
                self.assertEqual(self.problems_of(name, words), expected)


class SquareApartTest(unittest.TestCase):
    RUN = "Вы держите слово даже тогда, когда никто не видит."

    def shared(self, names):
        texts = {name: f"ЗАГОЛОВОК\r\n\r\n{self.RUN} Конец {i}.\r\n" for i, name in enumerate(names)}
        problems = check_library.Problems()
        check_library.library_problems(problems, texts, {})
        return [p for p in problems.items if p[2].startswith("share «")]

    def test_a_square_text_shares_no_run_with_any_other_text(self):
        self.assertEqual(len(self.shared(["Square/Cell(8-2).txt", "ShSud(8).txt"])), 1)
        self.assertEqual(len(self.shared(["Square/Cell(8-2).txt", "Square/Cell(8-3).txt"])), 1)

    def test_two_texts_of_the_report_are_held_to_it_only_when_selected_together(self):
        self.assertEqual(self.shared(["SilaLife/SilaLife(8).txt", "ShSud(8).txt"]), [])


class SquareClaimsTest(unittest.TestCase):
    def test_a_square_text_carries_its_own_cell_or_line(self):
        cases = [
            ("Square/Cell(3-2).txt", {"cell:3"}, []),
            ("Square/Line(7-1).txt", {"line:7"}, []),
            ("Square/Cell(3-2).txt", {"cell:4"}, ["cell:4", "cell:3"]),
            ("Square/Cell(3-2).txt", {"none"}, ["cell:3"]),
            ("ShSud(3).txt", {"call:3", "cell:3"}, ["cell:3"]),
        ]
        for name, tags, wrong in cases:
            with self.subTest(name=name, tags=tags):
                self.assertEqual([claim for claim, _ in meaning.square_tag_problems(name, tags)],
                                 wrong)

    def test_the_tags_are_of_the_known_form(self):
        for tag, known in (("cell:3", True), ("line:8", True), ("line:9", False),
                           ("cell:0", False)):
            with self.subTest(tag=tag):
                self.assertEqual(bool(check_library.CLAIM_TAG.fullmatch(tag)), known)

    def test_a_square_text_that_says_a_digit_is_missing_must_carry_the_lack(self):
        text = "ЗАГОЛОВОК\r\n\r\nВ дате нет ни одной четвёрки.\r\n"
        self.assertIn("lacks:4", [c for c, _ in meaning.mismatches(
            "Square/Cell(4-0).txt", text, {"cell:4"})])
        text = "ЗАГОЛОВОК\r\n\r\nКлетка четвёрок пуста.\r\n"
        self.assertEqual(meaning.mismatches("Square/Cell(4-0).txt", text, {"cell:4"}), [])


class SquareSampleTest(unittest.TestCase):
    """The square's readings of the sample come from the program, one call a date."""

    def program(self, root, answer):
        path = pathlib.Path(root) / "report"
        path.write_text("#!/bin/sh\n" + answer + "\n")
        path.chmod(0o755)
        return str(path)

    def test_each_reading_is_held_to_the_limits_of_a_report(self):
        texts = {"Square/Cell(1-1).txt": "Гуляйте. Гуляйте. " * 31,
                 "Square/Line(1-1).txt": "Текст."}
        with tempfile.TemporaryDirectory() as root:
            report = self.program(root, 'echo \'{"files": ["Square/Cell(1-1).txt", '
                                        '"Square/Line(1-1).txt"]}\'')
            problems = check_library.Problems()
            figures = check_library.square_sample_problems(problems, texts, report, 3)
        self.assertEqual(figures[0], "square readings: 3 readers, 2 of 2 square texts selected")
        self.assertEqual([p[2].split(":")[0] for p in problems.items],
                         ["more than 60 imperatives"])

    def test_a_program_without_the_square_is_named(self):
        with tempfile.TemporaryDirectory() as root:
            report = self.program(root, "exit 2")
            figures = check_library.square_sample_problems(check_library.Problems(), {},
                                                           report, 2)
        self.assertEqual(figures, ["square readings: not checked (the program reads no square)"])


if __name__ == "__main__":
    unittest.main()
