/*
 * Runs the report command with --forecast and checks what it prints, saves or refuses, for months
 * and for years. The fixture supplies one person and a library whose texts contain their own
 * paths, so the output shows which files were chosen. Expected numbers are partly literals and
 * partly taken from the core, which catches both a wrong rule and a command that departs from the
 * core. Most tests use RunWith; the PDF test starts the real program.
 */
#include "CommandRun.h"
#include "FixtureLibrary.h"
#include "PdfText.h"
#include "QtPrinters.h"

#include "cli/ExitStatus.h"
#include "core/DateText.h"
#include "core/Forecast.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace zifarion;
using namespace zifarion::cli;

namespace {

// Anna's birth date, 05.03.1980, underlies the literal numbers in the tests that use arguments():
// day and month add 5 + 3 = 8 to the digits of the year asked for.
class ForecastCommand : public testing::Test {
protected:
    QStringList arguments(const QString& period, QStringList extra = {}) const
    {
        // The extra arguments come last, after a complete command, so a case can add an option or
        // repeat one already given.
        return QStringList{"--name",     "АННА", "--date",    "05.03.1980",
                           "--forecast", period, "--library", library.root()} +
               extra;
    }
    FixtureLibrary library;
};

// Leap February: every day's number is the one the core gives for that day.
TEST_F(ForecastCommand, JsonOfAMonthHasEveryDayWithItsNumberAndText)
{
    const Outcome run = RunWith(arguments("02.2024", {"--format", "json"}));
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QJsonObject json = Object(run.out);
    EXPECT_EQ(json["name"].toString(), QStringLiteral("АННА"));
    EXPECT_EQ(json["birthDate"].toString(), QStringLiteral("05.03.1980"));
    EXPECT_EQ(json["forecast"].toString(), QStringLiteral("02.2024"));
    // 5 + 3 and the digits of 2024, 8, make 16, and 1 + 6 = 7. February adds 2, which gives the
    // month's 9.
    EXPECT_EQ(json["year"].toInt(), 7);
    EXPECT_EQ(json["month"].toInt(), 9);
    EXPECT_EQ(json["yearFile"].toString(), QStringLiteral("PersonNumber/PersonNumberYear(7).txt"));
    EXPECT_EQ(json["monthFile"].toString(),
              QStringLiteral("PersonNumber/PersonNumberMonth(9).txt"));
    const QJsonArray days = json["days"].toArray();
    // 2024 is a leap year, so the list must reach the 29th. The size is asserted because the loop
    // below indexes by it.
    ASSERT_EQ(days.size(), 29);
    for (int i = 0; i < 29; ++i) {
        const QDate day(2024, 2, i + 1);
        const int number = PersonalNumbersOn(QStringLiteral("05.03.1980"), day).day;
        const QJsonObject each = days[i].toObject();
        EXPECT_EQ(each["date"].toString(), DateText(day));
        EXPECT_EQ(each["number"].toInt(), number);
        EXPECT_EQ(each["file"].toString(),
                  QStringLiteral("PersonNumber/PersonNumberDay(%1).txt").arg(number));
    }
    // A literal beside the numbers taken from the core: the month's 9 and the 29th's 2 make 11,
    // then 2. It would catch an error that the core and the command share.
    EXPECT_EQ(days[28].toObject()["number"].toInt(), 2);
}

TEST_F(ForecastCommand, JsonOfAYearHasTheTwelveMonths)
{
    const Outcome run = RunWith(arguments("2025", {"--format", "json"}));
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QJsonObject json = Object(run.out);
    EXPECT_EQ(json["year"].toInt(), 8);
    // A year is broken down into months only; the list of days belongs to a month's forecast.
    EXPECT_FALSE(json.contains("days"));
    const QJsonArray months = json["months"].toArray();
    ASSERT_EQ(months.size(), 12);
    // The year's number is 8: January gives 8 + 1 = 9, February 10 and so 1, December 8 + 3 = 11
    // and so 2.
    const int expected[] = {9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2};
    for (int i = 0; i < 12; ++i) {
        const QJsonObject month = months[i].toObject();
        // The month is padded to two digits, "01.2025", the same form that --forecast accepts.
        EXPECT_EQ(month["month"].toString(),
                  QStringLiteral("%1.2025").arg(i + 1, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(month["number"].toInt(), expected[i]);
        EXPECT_EQ(month["file"].toString(),
                  QStringLiteral("PersonNumber/PersonNumberMonth(%1).txt").arg(expected[i]));
    }
}

// The fixture's texts name themselves, so the printout shows which were read.
TEST_F(ForecastCommand, TextOfAMonthGivesTheNumbersTheirTextsAndEachDay)
{
    const Outcome run = RunWith(arguments("12.2025"));
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QString text = QString::fromUtf8(run.out);
    // December 2025 has the year's 8 and the month's 2, so its first day is 2 + 1 = 3. Comparing
    // the whole beginning fixes the order of the parts and the blank lines between them.
    EXPECT_TRUE(text.startsWith(QStringLiteral("ПРОГНОЗ НА ДЕКАБРЬ 2025\r\n\r\n"
                                               "Ваше годичное число: 8\r\n"
                                               "PersonNumber/PersonNumberYear(8).txt\r\n\r\n"
                                               "Ваше число на данный месяц: 2\r\n"
                                               "PersonNumber/PersonNumberMonth(2).txt\r\n\r\n"
                                               "ЧИСЛА ДНЕЙ\r\n"
                                               "01.12.2025, понедельник: 3\r\n")))
        << text.toStdString();
    // The 14th comes to 5, and 2 + 5 = 7.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n14.12.2025, воскресенье: 7\r\n")));
    // 31 comes to 4, and 2 + 4 = 6. Nothing may follow the last day but its line end.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n31.12.2025, среда: 6\r\n")));
}

TEST_F(ForecastCommand, TextOfAYearListsTheMonths)
{
    const Outcome run = RunWith(arguments("2026"));
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QString text = QString::fromUtf8(run.out);
    EXPECT_TRUE(text.startsWith(QStringLiteral("ПРОГНОЗ НА 2026 ГОД\r\n\r\n"
                                               "Ваше годичное число: 9\r\n"
                                               "PersonNumber/PersonNumberYear(9).txt\r\n")));
    // The year's number is 9, and adding 9 does not change a reduced number, so January is 1 and
    // February 2.
    EXPECT_TRUE(
        text.contains(QStringLiteral("ЧИСЛА МЕСЯЦЕВ\r\nЯнварь 2026: 1\r\nФевраль 2026: 2\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Декабрь 2026: 3\r\n")));
}

// --out saves the forecast as --out saves a report: Windows-1251 unless
// --encoding says UTF-8; printed, it is UTF-8.
TEST_F(ForecastCommand, OutWritesTheTextAsAReportIsSaved)
{
    // The "../" puts the file beside the library's root, not among its texts.
    const QString path = library.pathOf("../forecast.txt");
    // The argument is evaluated first, so the command has finished before the file is read. A file
    // that cannot be opened gives empty bytes, which fail the comparison that follows.
    const auto saved = [&path](const Outcome& run) {
        EXPECT_EQ(run.status, kExitOk) << run.err.toStdString();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray printed = RunWith(arguments("12.2025")).out;
    const QByteArray cp1251 = saved(RunWith(arguments("12.2025", {"--out", path})));
    EXPECT_TRUE(cp1251.startsWith("\xcf\xd0\xce\xc3\xcd\xce\xc7")); // ПРОГНОЗ
    // Writes over the file of the run before; equality with the printed bytes also shows that
    // nothing of the earlier text is left.
    EXPECT_EQ(saved(RunWith(arguments("12.2025", {"--out", path, "--encoding", "utf-8"}))),
              printed);
    // Guards the comparison above: the two encodings must really differ for this text.
    EXPECT_NE(cp1251, printed);
}

TEST_F(ForecastCommand, AMissingTextFailsAsTheReportDoes)
{
    // 2 is the number of December 2025, so this run needs the removed file.
    library.remove("PersonNumber/PersonNumberMonth(2).txt");
    const Outcome run = RunWith(arguments("12.2025"));
    EXPECT_EQ(run.status, kExitLineFailed);
    // The year's text is still there, yet none of it may be printed: a forecast comes out whole or
    // not at all.
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, "File not found.\n");
}

// The working of the --today date where it lies in the month asked for, else
// of the month's first day.
TEST_F(ForecastCommand, ExplainShowsTheStepsOfTheChosenDay)
{
    // The three cases are a date inside the month, a date outside it, and a leap day inside a
    // whole year.
    const struct {
        const char* today;
        const char* period;
        const char* heading;
    } cases[] = {
        {"14.03.2026", "03.2026", "ЛИЧНЫЕ ЧИСЛА НА 14.03.2026"},
        {"14.12.2025", "03.2026", "ЛИЧНЫЕ ЧИСЛА НА 01.03.2026"},
        {"29.02.2028", "2028", "ЛИЧНЫЕ ЧИСЛА НА 29.02.2028"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const Outcome run = RunWith(arguments(c.period, {"--explain", "--today", c.today}));
        ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
        const QString working = QString::fromUtf8(run.out);
        EXPECT_TRUE(working.contains(QString::fromUtf8(c.heading))) << working.toStdString();
        // The last ten characters of the heading are the date, so the expected number is computed
        // for the very day the heading names.
        const QDate day = QDate::fromString(QString::fromUtf8(c.heading).right(10), "dd.MM.yyyy");
        const int number = PersonalNumbersOn(QStringLiteral("05.03.1980"), day).day;
        const qsizetype at = working.indexOf(QStringLiteral("Число дня"));
        ASSERT_GE(at, 0);
        // "Число дня:  9 + 5 + 3 = 17 → 8   (…)": the last value is the day's number.
        const QString line =
            working.mid(at).section(u'\n', 0, 0).section(QStringLiteral("   ("), 0, 0);
        // The space before the number matters: without it a line ending in 18 would pass for 8.
        EXPECT_TRUE(line.endsWith(QStringLiteral(" %1").arg(number))) << line.toStdString();
    }
}

TEST_F(ForecastCommand, BadPeriodsAndCombinationsAreBadInput)
{
    // The periods fail in different ways: "0000" has the form of a year but lies out of range,
    // while "03.26" and a full date have neither form. The other cases join a good period with an
    // option that does not go with it.
    const struct {
        QStringList extra;
        const char* period;
        const char* message;
    } cases[] = {
        {{}, "13.2026", "--forecast \"13.2026\" names no month: a month is 01 to 12"},
        {{}, "0000", "--forecast \"0000\" is not between 0001 and 9999"},
        {{}, "03.26", "--forecast \"03.26\" is not a month MM.YYYY or a year YYYY"},
        {{}, "14.03.2026", "--forecast \"14.03.2026\" is not a month MM.YYYY or a year YYYY"},
        {{"--pdf", "year.pdf"},
         "2026",
         "--pdf saves the forecast of a month: give --forecast MM.YYYY (see --help)"},
        {{"--format", "json", "--explain"},
         "03.2026",
         "--explain prints a forecast's working as text, not JSON (see --help)"},
        {{"--pair", "ИВАН;12.07.1978", "ОЛЯ;01.01.1990"},
         "03.2026",
         "--forecast is for one person: it goes with --name and --date, not --pair (see --help)"},
        {{"--forecast", "04.2026"}, "03.2026", "--forecast is given twice (see --help)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Where the extra arguments hold --forecast themselves, it follows the one from
        // arguments(), which makes the repeated option.
        const Outcome run = RunWith(arguments(QString::fromUtf8(c.period), c.extra));
        EXPECT_EQ(run.status, kExitBadInput);
        EXPECT_TRUE(run.out.isEmpty());
        // Compares the whole list of errors, so one mistake must give one message and no more.
        EXPECT_EQ(run.errors(),
                  QStringList{QStringLiteral("zifarion-report: ") + QString::fromUtf8(c.message)});
    }
    // Built without arguments(), because a batch takes its people from its input and not from
    // --name and --date.
    const Outcome batch = RunWith({"--batch", "-", "--format", "json", "--forecast", "2026"});
    EXPECT_EQ(batch.status, kExitBadInput);
    EXPECT_TRUE(RunWith({"--help"}).out.contains("--forecast MM.YYYY"));
}

// ЮЛЯ is born on 10.12.2026: a period that ends before that is refused, and
// one that holds the birth starts at it.
TEST_F(ForecastCommand, StartsAtTheBirthAndRefusesWhatEndsBeforeIt)
{
    // Has its own argument list because the fixture's person was born long before the periods
    // asked for here.
    const auto run = [this](const char* period, QStringList extra = {}) {
        return RunWith(QStringList{"--name", "ЮЛЯ", "--date", "10.12.2026", "--forecast",
                                   QString::fromUtf8(period), "--library", library.root()} +
                       extra);
    };
    // The nearest month before the birth, the nearest year before it, and the first month of year
    // 1, the lowest year accepted.
    for (const char* period : {"11.2026", "2025", "01.0001"}) {
        SCOPED_TRACE(period);
        const Outcome before = run(period);
        EXPECT_EQ(before.status, kExitBadInput);
        EXPECT_TRUE(before.out.isEmpty());
        EXPECT_EQ(before.errors(),
                  QStringList{QStringLiteral("zifarion-report: --forecast \"%1\" ends before the "
                                             "birth on 10.12.2026: there are no personal numbers "
                                             "before it")
                                  .arg(QString::fromUtf8(period))});
    }

    const Outcome month = run("12.2026");
    ASSERT_EQ(month.status, kExitOk) << month.err.toStdString();
    const QString text = QString::fromUtf8(month.out);
    const qsizetype days = text.indexOf(QStringLiteral("ЧИСЛА ДНЕЙ\r\n"));
    ASSERT_GE(days, 0);
    // The first day must follow the heading directly, so no earlier day can stand between them.
    EXPECT_TRUE(text.mid(days).startsWith(QStringLiteral("ЧИСЛА ДНЕЙ\r\n10.12.2026, четверг: ")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("09.12.2026")));

    const QJsonArray jsonDays = Object(run("12.2026", {"--format", "json"}).out)["days"].toArray();
    // From the 10th to the 31st, both included: 31 - 10 + 1 = 22.
    ASSERT_EQ(jsonDays.size(), 22);
    EXPECT_EQ(jsonDays[0].toObject()["date"].toString(), QStringLiteral("10.12.2026"));

    const QString year = QString::fromUtf8(run("2026").out);
    // The birth falls in December, so the year's list begins and ends with that month, although
    // the birth is not on its first day.
    EXPECT_TRUE(year.contains(QStringLiteral("ЧИСЛА МЕСЯЦЕВ\r\nДекабрь 2026: ")))
        << year.toStdString();
    EXPECT_FALSE(year.contains(QStringLiteral("Ноябрь")));
    const QJsonArray months = Object(run("2026", {"--format", "json"}).out)["months"].toArray();
    ASSERT_EQ(months.size(), 1);
    EXPECT_EQ(months[0].toObject()["month"].toString(), QStringLiteral("12.2026"));

    // The working is of the birth day where the month starts before it.
    const Outcome working = run("12.2026", {"--explain", "--today", "01.12.2026"});
    // The --today given lies in the month asked for but nine days before the birth, so it cannot
    // be used as it stands.
    EXPECT_TRUE(
        QString::fromUtf8(working.out).contains(QStringLiteral("ЛИЧНЫЕ ЧИСЛА НА 10.12.2026")));
}

// The program itself, as a PDF needs the GUI application that only its start makes.
TEST_F(ForecastCommand, PdfHasTheCalendarThenTheTexts)
{
    const QString pdf = library.pathOf("../forecast.pdf");
    const Outcome run = RunProgramWithoutDisplay(QStringLiteral(ZIFARION_REPORT_PROGRAM),
                                                 arguments("02.2024", {"--pdf", pdf}));
    EXPECT_EQ(run.status, kExitOk) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    const std::optional<QString> text = PdfText(pdf);
    // Without a text to look at the rest is skipped, not failed; the exit status and the empty
    // output have been checked by then.
    if (!text)
        GTEST_SKIP() << kNoPdfToText;
    const QString all = *text;
    const QStringList lines = all.split(u'\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("АННА, 05.03.1980"));
    EXPECT_EQ(lines[1], QStringLiteral("Прогноз на февраль 2024"));
    // indexOf gives -1 for a text that is absent. Once "Пн" is known to be found, each later check
    // of a greater position also proves that its text is there.
    const qsizetype monday = all.indexOf(QStringLiteral("Пн"));
    const qsizetype yearText = all.indexOf(QStringLiteral("PersonNumberYear(7).txt"));
    // The month's number is 9, so day 2 gives 11 and then 2. Days nine apart share a number, hence
    // 2, 11, 20 and 29 under one heading, with their text given after it.
    const qsizetype dayText = all.indexOf(QStringLiteral("ДНИ С ЧИСЛОМ 2: 2, 11, 20, 29"));
    EXPECT_GE(monday, 0);
    EXPECT_GT(yearText, monday);
    EXPECT_GT(all.indexOf(QStringLiteral("PersonNumberMonth(9).txt")), yearText);
    EXPECT_GT(dayText, yearText);
    EXPECT_GT(all.indexOf(QStringLiteral("PersonNumberDay(2).txt")), dayText);
}

} // namespace
