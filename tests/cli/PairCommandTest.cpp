/*
 * Runs the report command with --pair and checks the reading of two people as text, saved file,
 * PDF, JSON and working, and how faults are reported. The fixture gives two people, a fixed
 * --today and a library whose texts contain their own paths, so the reading shows which file was
 * chosen. Expected values are literals where the numbers matter, and come from the core or the
 * report's own saving where the command must agree with them. Bad input needs no library and is
 * tested without the fixture.
 */
#include "CommandRun.h"
#include "FixtureLibrary.h"
#include "PdfText.h"

#include "cli/ExitStatus.h"
#include "core/CompatibilityWorking.h"
#include "textlib/SavedReport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zifarion;
using namespace zifarion::cli;

namespace {

class PairCommand : public testing::Test {
protected:
    QStringList arguments(const QStringList& extra = {}) const
    {
        // The first name is in small letters and the second date has a one-digit month on purpose:
        // the tests expect АЛЕКСАНДР and 29.09.1999 back. The fixed --today keeps the personal
        // year from changing with the calendar.
        return QStringList{"--pair",      "александр;10.01.1960", "МАРИЯ;29.9.1999",
                           "--today",     "16.12.2026",           "--library",
                           library.root()} +
               extra;
    }
    // A file that cannot be opened gives empty bytes, so a missing output fails the caller's
    // comparison with the expected content.
    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    FixtureLibrary library;
    QTemporaryDir folder;
};

TEST_F(PairCommand, PrintsTheReadingAndSavesItAsTheWindowDoes)
{
    const Outcome run = RunWith(arguments());
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QString reading = QString::fromUtf8(run.out);
    // The pair's destiny comes from the two people's: 4 + 9 = 13, and 1 + 3 = 4.
    EXPECT_TRUE(reading.startsWith(
        QStringLiteral("СОВМЕСТИМОСТЬ: АЛЕКСАНДР И МАРИЯ\r\n"
                       "Число судьбы: АЛЕКСАНДР — 4, МАРИЯ — 9; число пары 4.\r\n")))
        << run.out.toStdString();
    // The digits of 10.01.1960 add up to 18 and so 9, those of 29.09.1999 to 48, 12 and so 3. The
    // file's name has the smaller number first, although it is the second person's.
    EXPECT_TRUE(reading.endsWith(QStringLiteral("\r\n\r\nPair/Pair(3-9).txt\r\n\r\n")));

    const QString text = folder.filePath(QStringLiteral("пара.txt"));
    const Outcome saved = RunWith(arguments({"--out", text}));
    ASSERT_EQ(saved.status, kExitOk) << saved.err.toStdString();
    EXPECT_TRUE(saved.out.isEmpty());
    // Puts the printed reading through the report's own saving, so print and file must hold the
    // same text and differ in nothing but that conversion.
    EXPECT_EQ(FileBytes(text), SavedReportBytes(reading));
}

// A PDF needs fonts and so the program of its own, as the report's does.
TEST_F(PairCommand, PdfWritesTheReadingHeadedByBothPeople)
{
    const QString pdf = folder.filePath(QStringLiteral("пара.pdf"));
    const Outcome run = RunProgramWithoutDisplay(QStringLiteral(ZIFARION_REPORT_PROGRAM),
                                                 arguments({"--pdf", pdf}));
    EXPECT_EQ(run.status, kExitOk) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    // Checked before the text is extracted, so a machine that has to skip the rest still proves
    // that a PDF was written.
    ASSERT_TRUE(FileBytes(pdf).startsWith("%PDF-"));
    const std::optional<QString> text = PdfText(pdf);
    if (!text)
        GTEST_SKIP() << kNoPdfToText;
    const QStringList lines = text->split(u'\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("АЛЕКСАНДР, 10.01.1960 и МАРИЯ, 29.09.1999"));
    EXPECT_EQ(lines[1], QStringLiteral("СОВМЕСТИМОСТЬ: АЛЕКСАНДР И МАРИЯ"));
}

TEST_F(PairCommand, JsonHoldsBothPeopleThePairAndItsText)
{
    const Outcome run = RunWith(arguments({"--format", "json"}));
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    ASSERT_TRUE(run.out.endsWith('\n'));
    const QJsonObject pair = QJsonDocument::fromJson(run.out).object();
    // keys() comes sorted, hence the alphabetical order. Comparing the whole list also shows that
    // "working" is absent unless --explain asks for it.
    EXPECT_EQ(pair.keys(), (QStringList{"compatibility", "files", "first", "second", "squares"}));
    EXPECT_EQ(pair["first"].toObject()["name"].toString(), QStringLiteral("АЛЕКСАНДР"));
    EXPECT_EQ(pair["second"].toObject()["birthDate"].toString(), QStringLiteral("29.09.1999"));
    EXPECT_EQ(pair["second"].toObject()["destiny"].toInt(), 9);
    // Compared as a whole object, so a number too many fails as well as a wrong one; the loop over
    // the working below uses it again.
    const QJsonObject expected{{"destiny", 4},    {"birthForce", 3}, {"heart", 5},
                               {"appearance", 8}, {"reality", 7},    {"personalYear", 6}};
    EXPECT_EQ(pair["compatibility"].toObject(), expected);
    EXPECT_EQ(pair["files"].toArray(), QJsonArray{"Pair/Pair(3-9).txt"});
    // The squares: 10.01.1960 holds five ones, 29.09.1999 five nines.
    const QJsonObject squares = pair["squares"].toObject();
    // The date's digits 1, 1, 1, 9, 6 and those of its working numbers 18, 9, 16, 7 are counted
    // together: five ones, two sixes, one seven, one eight, two nines. Zeros have no cell.
    EXPECT_EQ(squares["first"].toObject()["cells"].toArray(),
              (QJsonArray{5, 0, 0, 0, 0, 2, 1, 1, 2}));
    // The digits of 29.09.1999 add up to 48, and 4 + 8 = 12; 48 less twice the day's first digit,
    // 2, is 44, and 4 + 4 = 8.
    EXPECT_EQ(squares["second"].toObject()["workingNumbers"].toArray(),
              (QJsonArray{48, 12, 44, 8}));
    EXPECT_EQ(squares["second"].toObject()["lines"].toObject()["talent"].toInt(), 7);

    // --explain adds the steps, which end at the pair's numbers.
    const Outcome explained = RunWith(arguments({"--format", "json", "--explain"}));
    const QJsonObject working =
        QJsonDocument::fromJson(explained.out).object()["working"].toObject();
    // Goes through the expected numbers by key, so a number whose steps are absent from the
    // working fails by name.
    for (auto number = expected.begin(); number != expected.end(); ++number) {
        const QJsonArray values = working[number.key()].toObject()["values"].toArray();
        ASSERT_FALSE(values.isEmpty()) << number.key().toStdString();
        EXPECT_EQ(values.last(), number.value()) << number.key().toStdString();
    }
    // The terms are the two people's own destiny numbers, in the order they were given.
    EXPECT_EQ(working["destiny"].toObject()["terms"].toArray(), (QJsonArray{4, 9}));
}

// A date without a square leaves its side of the squares empty, and the
// reading and the JSON say why; the rest of the pair is read as ever.
TEST_F(PairCommand, ADateWithoutASquareLeavesItsSideEmpty)
{
    // The digits of 20.01.1000 add up to 4, and 4 less twice the day's first digit, 2, leaves 0,
    // which the rule does not allow. The first person is the usual one, so that side must still be
    // filled.
    const QStringList people{"--pair",      "александр;10.01.1960", "МАРИЯ;20.01.1000",
                             "--today",     "16.12.2026",           "--library",
                             library.root()};
    const Outcome run = RunWith(people);
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QString reading = QString::fromUtf8(run.out);
    EXPECT_TRUE(reading.contains(QStringLiteral("Клетка 1: АЛЕКСАНДР — 5, МАРИЯ — —.\r\n")));
    const QString why = QStringLiteral(
        "Для даты 20.01.1000 квадрат Пифагора не определён: по правилу для рождённых до 2000 "
        "года третье рабочее число, 4 минус дважды 2, равно 0, а оно должно быть не меньше "
        "единицы.\r\n");
    EXPECT_TRUE(reading.contains(why)) << run.out.toStdString();
    // Saved as Windows-1251, the reason keeps every character.
    const QString saved = folder.filePath(QStringLiteral("пара.txt"));
    ASSERT_EQ(RunWith(people + QStringList{"--out", saved}).status, kExitOk);
    const QByteArray bytes = FileBytes(saved);
    EXPECT_TRUE(bytes.contains(SavedReportBytes(why)));
    EXPECT_FALSE(bytes.contains('?'));

    const Outcome json = RunWith(people + QStringList{"--format", "json"});
    ASSERT_EQ(json.status, kExitOk) << json.err.toStdString();
    const QJsonObject squares = Object(json.out)["squares"].toObject();
    // The digits add up to 18, then 1 + 8 = 9, 18 - 2 × 1 = 16, and 1 + 6 = 7: the other date's
    // failure leaves these untouched.
    EXPECT_EQ(squares["first"].toObject()["workingNumbers"].toArray(), (QJsonArray{18, 9, 16, 7}));
    const QJsonObject second = squares["second"].toObject();
    // The exact list of keys shows that no half-made cells or lines accompany the reason.
    EXPECT_EQ(second.keys(), (QStringList{"birthDate", "error"}));
    EXPECT_EQ(second["birthDate"].toString(), "20.01.1000");
    // JSON is Unicode and can show the signs − and ×; the reading spells them out in words because
    // Windows-1251 has neither.
    EXPECT_TRUE(second["error"].toString().contains(QStringLiteral("4 − 2 × 2 = 0")));
}

TEST_F(PairCommand, ExplainPrintsTheRulesSteps)
{
    const Outcome run = RunWith(arguments({"--explain"}));
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QString today = QStringLiteral("16.12.2026");
    // Built from the name in capitals and the padded date, so equality also proves that the
    // command corrects both before it calculates. Since the whole output is compared, the reading
    // itself must not be printed along with the steps.
    const QString expected = CompatibilityWorkingText(
        Compare(*Calculate({QStringLiteral("АЛЕКСАНДР"), "10.01.1960", today}),
                *Calculate({QStringLiteral("МАРИЯ"), "29.09.1999", today})));
    EXPECT_EQ(QString::fromUtf8(run.out), expected);
}

TEST_F(PairCommand, AMissingPairTextFailsWithItsPathAndPrintsNothing)
{
    // This is the text the fixture's two people need, as the first test shows.
    library.remove(QStringLiteral("Pair/Pair(3-9).txt"));
    const Outcome run = RunWith(arguments());
    EXPECT_EQ(run.status, kExitLineFailed);
    EXPECT_TRUE(run.out.isEmpty());
    // The message must name the file, so that the user knows which text to put back.
    EXPECT_TRUE(run.err.contains("Pair(3-9).txt")) << run.err.toStdString();
}

// Bad input exits with 2 and says which of the two people is wrong.
TEST(PairCommandInput, BadInputNamesThePersonAtFault)
{
    // No case gives a library, so the refusal has to come before any text is looked for. The
    // messages are matched in part, which leaves the wording around them free.
    const struct {
        QStringList arguments;
        const char* message; // a part of the message
    } cases[] = {
        {{"--pair", "АННА;05.03.1980", "ИВАН;31.02.1990"},
         "--pair: the second person \"ИВАН;31.02.1990\": "},
        {{"--pair", "JOHN;05.03.1980", "ИВАН;01.02.1990"},
         "--pair: the first person \"JOHN;05.03.1980\": Введите имя русскими буквами!"},
        {{"--pair", "АННА 05.03.1980", "ИВАН;01.02.1990"},
         "the first person \"АННА 05.03.1980\": expected NAME;DD.MM.YYYY"},
        {{"--pair", "АННА;05.03.1980", ";01.02.1990"},
         "the second person \";01.02.1990\": Введите имя!"},
        {{"--pair", "АННА;05.03.1980"}, "--pair compares two people"},
        {{"--pair", "АННА;05.03.1980", "ИВАН;01.02.1990", "ОЛЯ;01.02.1990"},
         "unexpected argument \"ОЛЯ;01.02.1990\""},
        {{"--pair", "АННА;05.03.1980", "ИВАН;01.02.1990", "--name", "ОЛЯ", "--date", "01.02.1990"},
         "--pair goes without --name, --date and --batch"},
        {{"--pair", "АННА;05.03.1980", "ИВАН;01.02.1990", "--batch", "-"},
         "--pair goes without --name, --date and --batch"},
        {{"--pair", "АННА;05.03.1980", "ИВАН;01.02.1990", "--out-dir", "."}, "--out-dir"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = RunWith(c.arguments);
        EXPECT_EQ(run.status, kExitBadInput);
        EXPECT_TRUE(run.out.isEmpty());
        // The program's name comes first in each message, so that its errors can be told apart in
        // a longer script's output.
        EXPECT_TRUE(run.err.startsWith("zifarion-report: "));
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
}

} // namespace
