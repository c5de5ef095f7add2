"""The masculine-form search catches the reader named as a man and passes the rest."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
from reader_forms import masculine_places, reader_form_places  # noqa: E402

MASCULINE = [
    "При первой встрече Вы кажетесь сдержанным, вдумчивым и несколько отстранённым.",
    "Эта чуткая натура делает Вас уязвимым.",
    "Вам удобнее самому сесть за руль.",
    "Вы здороваетесь первым, помните дни рождения.",
    "Вы говорите: «Я так решил», и спор окончен.",
    "Щедрость и забота не делают Вас эгоистом.",
    "Дарите тепло, оставаясь при этом верным себе.",
    "Вас тянет к серьёзному разговору с самим собой.",
    "Вы избегаете разговоров о чувствах, опасаясь показаться скучным или слабым.",
    "Смелость быть собой, пусть даже непохожим на большинство, поможет.",
    "Пусть Ваш свет не сжигает Вас самого.",
    "Вы готов помочь каждому.",
    "Среди друзей Вы — тот, кто выслушает и поддержит.",
    "В коллективе Вы становитесь тем, кто помнит о днях рождения.",
    "В споре своё мнение высказывайте последним.",
]

FOR_EVERY_READER = [
    "При первой встрече Вы кажетесь сдержанными, вдумчивыми и немного отстранёнными.",
    "Эта чуткость делает Вас уязвимее.",
    "Двойка наделяет Вас дипломатичным, взвешенным мышлением.",
    "Вы вступаете в беседу с точным и взвешенным словом.",
    "Эта чуткость делает Вас незаменимым другом.",
    "Доверьте им самим выбирать.",
    "Радуйтесь не только итогам, но и самому пути.",
    "Вам трудно расставаться с прошлым.",
    "Помогите человеку справиться самому.",
    "Вас считают человеком щедрым и терпимым.",
    "Это может казаться несправедливым.",
    "Вы доверяете близким и помогаете другим.",
    "Вы готовы помочь каждому.",
    "Вы с радостью помогаете тем, кто просит.",
    "Проявлять эмоции кажется Вам лишним.",
    "Первое впечатление у Вас оказывается верным.",
    "На остальное отвечайте спокойным «не сейчас».",
    "Радуйтесь первым честно заработанным деньгам.",
    "Делитесь найденным с друзьями.",
]


# Forms of one sex beyond the masculine adjectives, each with the kind it is found as.
ONE_SEX = [
    ("Внутри Вы — исследователь и мыслитель.", "role"),
    ("В компании Вы — душа компании и зачинщик.", "role"),
    ("Вы — правая рука, советник, миротворец, хранитель.", "role"),
    ("Окружающие видят в Вас труженика, путешественника, учителя, наставника, благотворителя.",
     "role"),
    ("Вам достаётся роль главы и кормильца.", "role"),
    ("Четыре знака рисуют любителя порядка.", "role"),
    ("Молодому читателю этот вызов напоминает о том же.", "role"),
    ("Вы остаётесь молчаливым наблюдателем.", "role"),
    ("Главным собеседником остаётесь Вы сами.", "role"),
    ("Вы — хозяйка в доме.", "role"),
    ("Вы всё делаете сам.", "self"),
    ("Станьте сильным.", "predicate"),
    ("Вы кажетесь взрослым.", "predicate"),
    ("Вы кажетесь сдержанной.", "feminine"),
    ("Вы готова помочь каждому.", "feminine"),
    ("Вы говорите: «Я так решила», и спор окончен.", "feminine"),
]

FOR_EVERY_READER_TOO = [
    "Вы помогаете бедным и больным.",
    "Доверяйте опытным.",
    "Вы — человек, к которому идут за советом.",
    "Окружающие видят в Вас человека слова.",
    "Для многих Вы остаётесь загадкой.",
    "Вы сами решаете, когда начать.",
    "Партнёр не держит Вас на поводке и сам готов учиться.",
    "Станьте сильнее.",
    "Вы становитесь опорой для близких.",
    "Работа может казаться тягостной.",
    "Вы прекрасно проявите себя в строительстве, бухгалтерии, управлении хозяйством.",
    # Two readers addressed together, as the pair texts do.
    "Вы двое кажетесь сдержанными и становитесь друг другу опорой.",
    "Станьте друг для друга собеседниками.",
]


class OneSexPlacesTest(unittest.TestCase):
    def test_finds_each_form_of_one_sex_as_one_place_of_its_kind(self):
        for sentence, kind in ONE_SEX:
            with self.subTest(sentence=sentence):
                self.assertEqual([k for k, _ in reader_form_places(sentence)], [kind])

    def test_passes_wording_right_for_every_reader(self):
        for sentence in FOR_EVERY_READER + FOR_EVERY_READER_TOO:
            with self.subTest(sentence=sentence):
                self.assertEqual(reader_form_places(sentence), [])


class MasculinePlacesTest(unittest.TestCase):
    def test_finds_the_reader_named_as_a_man(self):
        for sentence in MASCULINE:
            with self.subTest(sentence=sentence):
                self.assertEqual(len(masculine_places(sentence)), 1)

    def test_passes_wording_right_for_every_reader(self):
        for sentence in FOR_EVERY_READER:
            with self.subTest(sentence=sentence):
                self.assertEqual(masculine_places(sentence), [])

    def test_counts_each_sentence_of_a_text_apart(self):
        text = "ЧИСЛО СЕРДЦА 1\r\n\r\nВы кажетесь резким.\r\nВы выглядите непоколебимым.\r\n"
        self.assertEqual(len(masculine_places(text)), 2)


if __name__ == "__main__":
    unittest.main()
