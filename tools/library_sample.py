"""A fixed sample of readers and the library texts the program selects for each.

The readers are common Russian first names of both sexes, full forms and
diminutives, 2 to 12 characters, some of them double names with a hyphen, with
birth dates from 1925 to the day the sample is read for. The same seed always
gives the same readers, so a finding names a reader that can be tried again.
"""
import datetime
import json
import random
import subprocess
import tempfile
from dataclasses import dataclass

TODAY = datetime.date(2026, 12, 16)
FIRST_BIRTH_DATE = datetime.date(1925, 1, 1)
SEED = 18

MALE = """
ИВАН ВАНЯ ВАНЕЧКА ПЁТР ПЕТЯ ПЕТРУША АЛЕКСАНДР САША САНЯ ШУРА АЛЕКСЕЙ АЛЁША ЛЁША
ДМИТРИЙ ДИМА МИТЯ СЕРГЕЙ СЕРЁЖА НИКОЛАЙ КОЛЯ МИХАИЛ МИША АНДРЕЙ АНДРЮША ВЛАДИМИР
ВОВА ВОЛОДЯ ЮРИЙ ЮРА ВИКТОР ВИТЯ ЕВГЕНИЙ ЖЕНЯ ПАВЕЛ ПАША ОЛЕГ ИГОРЬ ГОША
АНАТОЛИЙ ТОЛЯ БОРИС БОРЯ ГРИГОРИЙ ГРИША ВАСИЛИЙ ВАСЯ КОНСТАНТИН КОСТЯ ЛЕОНИД ЛЁНЯ
ВЯЧЕСЛАВ СЛАВА ВАЛЕНТИН ВАЛЯ ГЕННАДИЙ ГЕНА СТЕПАН СТЁПА ФЁДОР ФЕДЯ ЯКОВ ЯША
АРТЁМ ТЁМА МАКСИМ МАКС КИРИЛЛ ДАНИИЛ ДАНЯ ДАНИЛА ЕГОР РОМАН РОМА НИКИТА ИЛЬЯ ИЛЮША
ТИМОФЕЙ ТИМА МАТВЕЙ МАРК ЛЕВ ЛЁВА ЯРОСЛАВ ЯРИК СТАНИСЛАВ СТАС ВИТАЛИЙ ВЛАДИСЛАВ
ВЛАД ЭДУАРД ЭДИК АРКАДИЙ АРКАША РУСЛАН ДЕНИС ГЛЕБ САВВА ТИХОН ЕЛИСЕЙ ЗАХАР ПРОХОР
ВСЕВОЛОД СЕВА СВЯТОСЛАВ ЕФИМ ФИМА СЕМЁН СЁМА ГЕОРГИЙ ЖОРА ВАДИМ ВЕНИАМИН ВЕНЯ
АРСЕНИЙ СЕНЯ ФИЛИПП ФИЛЯ ГАВРИИЛ ГАНЯ ЛУКА МАРАТ ТИМУР РОСТИСЛАВ ЯН ЭМИЛЬ ОСИП
НАЗАР ДЕМИД ПЛАТОН МИРОН АРСЕН ЕРЁМА ЕМЕЛЬЯН ЕМЕЛЯ ТРОФИМ ИННОКЕНТИЙ КЕША АФАНАСИЙ
АФОНЯ ИГНАТ МАКАР ЕРМОЛАЙ НИКИФОР САВЕЛИЙ САВА ФОМА КУЗЬМА ЛАВРЕНТИЙ МСТИСЛАВ
АПОЛЛИНАРИЙ МАКСИМИЛИАН ВЕЛИМИР ДАВИД АРТУР АЛИК АЛЬБЕРТ ГЕРМАН ЛЕОН РОДИОН РОДЯ
""".split()

FEMALE = """
АННА АНЯ АНЕЧКА НЮРА МАРИЯ МАША МАРУСЯ ЕЛЕНА ЛЕНА АЛЁНА ОЛЬГА ОЛЯ НАТАЛЬЯ НАТАША
ТАТЬЯНА ТАНЯ ИРИНА ИРА СВЕТЛАНА СВЕТА ЕКАТЕРИНА КАТЯ КАТЮША ЮЛИЯ ЮЛЯ АНАСТАСИЯ
НАСТЯ ЕВГЕНИЯ ЖЕНЯ ДАРЬЯ ДАША ПОЛИНА ПОЛЯ СОФИЯ СОФЬЯ СОНЯ ЕЛИЗАВЕТА ЛИЗА ВИКТОРИЯ
ВИКА ВАЛЕНТИНА ВАЛЯ ГАЛИНА ГАЛЯ ЛЮДМИЛА ЛЮДА ЛЮСЯ НАДЕЖДА НАДЯ ЛЮБОВЬ ЛЮБА ВЕРА
ЗОЯ НИНА ТАМАРА ЛАРИСА РАИСА РАЯ ЛИДИЯ ЛИДА ЗИНАИДА ЗИНА КЛАВДИЯ КЛАВА АНТОНИНА
ТОНЯ ВАРВАРА ВАРЯ КСЕНИЯ КСЮША АЛИНА АЛЕКСАНДРА САША АЛЛА ЕВА ВЕРОНИКА ДИАНА
КРИСТИНА МАРГАРИТА РИТА МАРИНА ОКСАНА ИННА ЯНА ЕЛИЗАВЕТА ВАСИЛИСА АРИНА МИЛАНА
МИЛА УЛЬЯНА УЛЯ ЗЛАТА ВЛАДА ЕСЕНИЯ СНЕЖАНА ТАИСИЯ ТАЯ ФАИНА ЭЛЬВИРА ЭЛЯ КАРИНА
ЛИЛИЯ ЛИЛЯ ЖАННА РЕГИНА ИЯ ОЛЕСЯ АГНИЯ АГАФЬЯ ГАША ПРАСКОВЬЯ ПАША ЕВДОКИЯ ДУНЯ
МАТРЁНА МОТЯ ФЁКЛА ПЕЛАГЕЯ ПОЛЕЧКА АКСИНЬЯ ЕФРОСИНЬЯ ФРОСЯ НОННА ЭММА ИЗАБЕЛЛА
БЕЛЛА РОЗА СТЕЛЛА ИНГА НЕЛЛИ ВЛАДИСЛАВА МИРОСЛАВА СЛАВА ЯРОСЛАВА ЯРА АНГЕЛИНА
ГЕЛЯ АЛИСА ЕВФРОСИНИЯ АПОЛЛИНАРИЯ КОНСТАНЦИЯ СТАНИСЛАВА ВЕНЕРА АДА АЛЕВТИНА АЛЯ
ЛЕОКАДИЯ ДОМНА ЗАРИНА ЭЛИНА ДИНА СЕРАФИМА СИМА КИРА НИКА МАЙЯ ТОМА ГЛАФИРА ГЛАША
""".split()

# Double names: two female names joined by a hyphen, no longer than the name field.
DOUBLE_SHARE = 0.06
LONGEST_NAME = 12


@dataclass(frozen=True)
class Reader:
    name: str
    birth: datetime.date
    sex: str  # "f" or "m"

    @property
    def date_text(self):
        return self.birth.strftime("%d.%m.%Y")

    @property
    def age(self):
        before_birthday = (TODAY.month, TODAY.day) < (self.birth.month, self.birth.day)
        return TODAY.year - self.birth.year - before_birthday


def _double_name(rng):
    while True:
        name = f"{rng.choice(FEMALE)}-{rng.choice(FEMALE)}"
        if len(name) <= LONGEST_NAME and name.split("-")[0] != name.split("-")[1]:
            return name


def readers(count, seed=SEED):
    """`count` readers, the same ones for the same seed."""
    rng = random.Random(seed)
    days = (TODAY - FIRST_BIRTH_DATE).days
    sample = []
    for _ in range(count):
        sex = rng.choice("fm")
        if sex == "f" and rng.random() < DOUBLE_SHARE * 2:
            name = _double_name(rng)
        else:
            name = rng.choice(FEMALE if sex == "f" else MALE)
        birth = FIRST_BIRTH_DATE + datetime.timedelta(days=rng.randrange(days + 1))
        sample.append(Reader(name, birth, sex))
    return sample


def selections(report_program, sample):
    """The library files the program selects for each reader, in report order."""
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as batch:
        batch.write("".join(f"{r.name};{r.date_text}\n" for r in sample))
        batch.flush()
        run = subprocess.run([report_program, "--batch", batch.name, "--format", "json",
                              "--today", TODAY.strftime("%d.%m.%Y")],
                             capture_output=True, text=True, check=True)
    selected = [json.loads(line)["files"] for line in run.stdout.splitlines()]
    if len(selected) != len(sample):
        raise RuntimeError(f"{report_program} answered {len(selected)} of {len(sample)} readers")
    return selected


def squares(report_program, sample, workers=8):
    """The texts of the square of the birth date the program selects for each reader,
    or None where the program reads no square (a build without --square)."""
    from concurrent.futures import ThreadPoolExecutor

    def one(reader):
        run = subprocess.run([report_program, "--name", reader.name, "--date", reader.date_text,
                              "--square", "--format", "json"], capture_output=True, text=True)
        if run.returncode != 0:
            return None
        return json.loads(run.stdout)["files"]

    dates = {}
    for reader in sample:
        dates.setdefault(reader.date_text, reader)
    with ThreadPoolExecutor(workers) as pool:
        found = dict(zip(dates, pool.map(one, dates.values())))
    if any(files is None for files in found.values()):
        return None
    return [found[reader.date_text] for reader in sample]
