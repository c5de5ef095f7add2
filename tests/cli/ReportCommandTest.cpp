/*
 * Runs the zifarion-report command with chosen arguments and standard input, then checks its exit
 * status, standard output and standard error. Most tests go through RunWith, which returns an
 * Outcome with those three parts, and JSON output is parsed with Object before single fields are
 * compared. The PDF test starts the built program instead. Tests of the text report share a
 * fixture that supplies the person, the day and a library of texts, while others compare whole
 * output with golden files or with the texts in the source tree. Expected dates and cycles depend
 * on a fixed --today, so the results don't change with the day of the run.
 */
#include "CommandRun.h"
#include "FixtureLibrary.h"
#include "PdfText.h"
#include "QtPrinters.h"

#include "cli/CommandTranslation.h"
#include "cli/ReportCommand.h"
#include "core/AnsiCodec.h"
#include "textlib/SavedReport.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <string_view>

#include <cstdio>

using namespace zifarion::cli;

namespace {

// The expected numbers can be checked by hand. The digits of 10.01.1960 add up to 18 and 1+8 gives
// the birthForce 9. Heart 8 and appearance 5 make 13, which reduces to the destiny 4, and destiny
// 4 plus birthForce 9 is 13 again, hence reality 4.
TEST(ReportCommandJson, PrintsTheWholeProfile)
{
    const Outcome run =
        RunWith({"--name", "александр", "--date", "10.01.1960", "--format", "json"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QJsonObject json = Object(run.out);
    EXPECT_EQ(json["name"].toString(), QStringLiteral("АЛЕКСАНДР"));
    EXPECT_EQ(json["birthDate"].toString(), QStringLiteral("10.01.1960"));
    EXPECT_EQ(json["destiny"].toInt(), 4);
    EXPECT_EQ(json["birthForce"].toInt(), 9);
    EXPECT_EQ(json["heart"].toInt(), 8);
    EXPECT_EQ(json["appearance"].toInt(), 5);
    EXPECT_EQ(json["reality"].toInt(), 4);
    // One count for each digit from 1 to 9. They add up to 9, the number of letters in АЛЕКСАНДР.
    EXPECT_EQ(json["digitCount"].toArray(), QJsonArray({2, 1, 1, 0, 2, 1, 0, 1, 1}));
    EXPECT_EQ(json["physicalPlane"].toInt(), 1);
    EXPECT_EQ(json["mentalPlane"].toInt(), 1);
    EXPECT_EQ(json["emotionalPlane"].toInt(), 2);
    EXPECT_EQ(json["intuitivePlane"].toInt(), 9);
    // The four planes give 1+1+2+9 = 13, and 1+3 = 4.
    EXPECT_EQ(json["planeTotal"].toInt(), 4);
}

// A name the main window would not calculate is bad input in every mode: the
// single --name exits with 2, a batch line is named and the rest goes on.
TEST(ReportCommandNames, OneRuleForEveryMode)
{
    // The control-character rows also contain Russian letters, so they can't be refused merely for
    // lacking one. The bytes e2 80 ae are U+202E, the right-to-left override, and d0 90 is the
    // letter А. The long name has 13 letters, one over the limit.
    const struct {
        const char* name;
        QString message;
    } cases[] = {
        {"", QStringLiteral("Введите имя!")},
        {"John", QStringLiteral("Введите имя русскими буквами!")},
        {"12-3", QStringLiteral("Введите имя русскими буквами!")},
        {"АБВГДЕЖЗИКЛМН",
         QStringLiteral("the name \"АБВГДЕЖЗИКЛМН\" is longer than 12 characters")},
        // A control character, or one that turns the text around, would
        // print as another name.
        {"АННА\x1b[2J", QStringLiteral("Введите имя без управляющих знаков!")},
        {"АН\tНА", QStringLiteral("Введите имя без управляющих знаков!")},
        {"\xe2\x80\xae\xd0\x90TXT.EXE", QStringLiteral("Введите имя без управляющих знаков!")},
        {"ОЛЯ\x7f", QStringLiteral("Введите имя без управляющих знаков!")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* mode : {"", "json", "explain"}) {
            QStringList arguments = {"--name", c.name, "--date", "10.01.1960"};
            // Comparing through string_view compares the characters; two plain const char pointers
            // would be compared by address.
            if (mode == std::string_view("json"))
                arguments << "--format"
                          << "json";
            if (mode == std::string_view("explain"))
                arguments << "--explain";
            const Outcome run = RunWith(arguments);
            EXPECT_EQ(run.status, kExitBadInput) << mode;
            EXPECT_EQ(QString::fromUtf8(run.err), "zifarion-report: " + c.message + "\n") << mode;
            EXPECT_TRUE(run.out.isEmpty()) << mode;
        }
        // No name in the table contains a semicolon or a line break, so each stays one batch line
        // with its date intact. The good line before it must still give its result, and the bad
        // one turns the status into kExitLineFailed, not kExitBadInput.
        const Outcome batch = RunWith({"--batch", "-", "--format", "json"},
                                      "ИВАН;01.02.1990\n" + QByteArray(c.name) + ";10.01.1960\n");
        EXPECT_EQ(batch.status, kExitLineFailed);
        const QList<QByteArray> lines = batch.out.trimmed().split('\n');
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(Object(lines[0])["name"].toString(), QStringLiteral("ИВАН"));
        EXPECT_EQ(Object(lines[1])["line"].toInt(), 2);
        // In a batch the message stands alone in the error field, without the program's name that
        // standard error puts before it.
        EXPECT_EQ(Object(lines[1])["error"].toString(), c.message);
    }
}

TEST(ReportCommandBatch, OneObjectPerLineAndErrorsInPlace)
{
    // Five input lines cover a CRLF ending, a day that doesn't exist, an empty line, a line
    // without a semicolon, and a name with a quote and a backslash, which JSON has to escape.
    const QByteArray input = "МАРИЯ;29.09.1999\r\n"
                             "ИВАН;31.02.2000\n"
                             "\n"
                             "no separator\n"
                             "\"ЦИТАТА\\;01.01.2000\n";
    const Outcome run = RunWith({"--batch", "-", "--format", "json"}, input);
    EXPECT_EQ(run.status, kExitLineFailed);
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(Object(lines[0])["destiny"].toInt(), 9);
    // The digits of 29.09.1999 add up to 48, then 4+8 = 12 and 1+2 = 3.
    EXPECT_EQ(Object(lines[0])["birthForce"].toInt(), 3);
    EXPECT_EQ(Object(lines[1])["line"].toInt(), 2);
    EXPECT_TRUE(Object(lines[1])["error"].toString().contains("31.02.2000"));
    EXPECT_EQ(Object(lines[2])["line"].toInt(), 4);
    EXPECT_EQ(Object(lines[3])["name"].toString(), QStringLiteral("\"ЦИТАТА\\"));
}

TEST(ReportCommandBatch, ReadsAFileAndSucceedsWhenEveryLineDoes)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // The last line has no line break and must still be read. The output ends every object with
    // one, hence two line breaks below.
    file.write("АЛЕКСАНДР;10.01.1960\nЁЖ;10.01.1960");
    // Closing writes the buffered bytes to disk before the command opens the file by name. The
    // QTemporaryFile object has to outlive the run, since its destructor deletes the file.
    file.close();
    const Outcome run = RunWith({"--batch", file.fileName(), "--format", "json"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out.count('\n'), 2);
}

// A thousand generated people (tools/make_batch_golden.py) and the JSON
// Lines made for them when the file was written, kept byte for byte; their
// empty names and names without a Russian letter are line errors.
TEST(ReportCommandBatch, AThousandLinesComeOutByteForByteAsBefore)
{
    const QString data = QStringLiteral(ZIFARION_SOURCE_DIR "/tests/cli/data/");
    QFile golden(data + "people.jsonl");
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const Outcome run =
        RunWith({"--batch", data + "people.txt", "--format", "json", "--today", "14.12.2025"});
    EXPECT_EQ(run.status, kExitLineFailed) << run.err.toStdString();
    // Neither side is trimmed. A final line break leaves an empty last element after the split, so
    // losing or doubling it changes the size and fails the test.
    const QList<QByteArray> expected = golden.readAll().split('\n');
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_EQ(lines.size(), expected.size());
    // ASSERT stops at the first differing line; with EXPECT one changed rule could print a
    // thousand failures.
    for (qsizetype i = 0; i < lines.size(); ++i)
        ASSERT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

// --date, --today and batch lines take a date as the main window's field does.
TEST(ReportCommandInput, TakesDatesInTheWindowsFormsAndRange)
{
    // Single-digit days and months and a bare run of eight digits are both accepted, and both come
    // out in the padded form 05.03.1980. The --today value uses the short form too.
    for (const char* date : {"5.3.1980", "05031980"}) {
        const Outcome run =
            RunWith({"--name", "АННА", "--date", date, "--today", "5.3.2025", "--format", "json"});
        ASSERT_EQ(run.status, kExitOk) << date << run.err.toStdString();
        EXPECT_EQ(Object(run.out)["birthDate"].toString(), QStringLiteral("05.03.1980"));
    }
    const Outcome early = RunWith({"--name", "АННА", "--date", "01.01.0000", "--format", "json"});
    EXPECT_EQ(early.status, kExitBadInput);
    EXPECT_EQ(early.err,
              "zifarion-report: \"01.01.0000\" is not between 01.01.0001 and 31.12.9999\n");
    // 2100 is divisible by 100 but not by 400, so it isn't a leap year and has no 29 February. The
    // message names --today so that it isn't mistaken for --date.
    const Outcome today = RunWith(
        {"--name", "АННА", "--date", "05.03.1980", "--today", "29.02.2100", "--format", "json"});
    EXPECT_EQ(today.status, kExitBadInput);
    EXPECT_EQ(today.err, "zifarion-report: --today \"29.02.2100\" is not a day of the calendar\n");
}

TEST(ReportCommandInput, BadInputExitsWithTwoAndAMessage)
{
    // Besides bad values, the list holds combinations that are refused though each option is valid
    // elsewhere: --pdf with JSON or --explain, --out-dir with a single name, --out together with
    // --out-dir, and --encoding without --out or with JSON. A batch to standard output needs
    // --format json. Keep a single reason for refusal in each row, because the loop checks only
    // the prefix of the message and wouldn't notice that another rule had fired.
    const QList<QStringList> cases = {
        {"--name", "АЛЕКСАНДРАЛЕКС", "--date", "10.01.1960", "--format", "json"},
        {"--name", "ИВАН", "--date", "30.02.1960", "--format", "json"},
        {"--name", "ИВАН", "--date", "1.1.60", "--format", "json"},
        {"--name", "ИВАН", "--date", "10.01.1960", "--colour", "json"},
        {"--name", "ИВАН", "--format", "json"},
        {"--batch", "/nonexistent/zifarion", "--format", "json"},
        {"--name", "ИВАН", "--date", "10.01.1960", "--format", "json", "--pdf", "ivan.pdf"},
        {"--batch", "-"},
        {"--name", "ИВАН", "--date", "10.01.1960", "--out-dir", "."},
        {"--batch", "-", "--format", "json", "--out-dir", "."},
        {"--batch", "-", "--out-dir", "/nonexistent/zifarion"},
        {"--batch", "-", "--out-dir", ".", "--out", "all.txt"},
        {"--name", "ИВАН", "--date", "10.01.1960", "--explain", "--pdf", "ivan.pdf"},
        {"--batch", "-", "--out-dir", ".", "--explain"},
        {"--name", "ИВАН", "--date", "10.01.1960", "--out", "ivan.txt", "--encoding", "koi8-r"},
        {"--name", "ИВАН", "--date", "10.01.1960", "--encoding", "utf-8"},
        {"--name", "ИВАН", "--date", "10.01.1960", "--format", "json", "--out", "ivan.json",
         "--encoding", "utf-8"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = RunWith(arguments);
        EXPECT_EQ(run.status, kExitBadInput);
        // Nothing may reach standard output on refusal, so a script reading it can't take half a
        // result for a whole one.
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith("zifarion-report: "));
    }
}

// The messages follow the locale the environment names, as main() sets them;
// the texts the program itself shows in Russian stay Russian in every locale.
TEST(ReportCommandLanguage, MessagesAndHelpFollowTheLocale)
{
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* helpLine;
        const char* missingDate;
        const char* folderAsRegister; // the register's own reason in the same language
    };
    // An empty LC_ALL counts as not set, so LANG decides in the first two rows. In the last two
    // LC_ALL and LANG disagree and LC_ALL has to win.
    const Case cases[] = {
        {"", "C", "show this help", "zifarion-report: --name and --date are required (see --help)",
         "zifarion-report: cannot open the register of people \"/\": not a regular file"},
        {"", "ru_RU.UTF-8", "показать эту справку",
         "zifarion-report: нужны --name и --date (см. --help)",
         "zifarion-report: не удалось открыть картотеку людей \"/\": не обычный файл"},
        {"C", "ru_RU.UTF-8", "show this help",
         "zifarion-report: --name and --date are required (see --help)",
         "zifarion-report: cannot open the register of people \"/\": not a regular file"},
        {"ru_RU.UTF-8", "C", "показать эту справку",
         "zifarion-report: нужны --name и --date (см. --help)",
         "zifarion-report: не удалось открыть картотеку людей \"/\": не обычный файл"},
    };
    // The environment belongs to the whole process, so later tests would otherwise run in the
    // locale of the last row. The loop uses EXPECT throughout, because a failing ASSERT would
    // return before the lines that put these values back.
    const QByteArray savedLcAll = qgetenv("LC_ALL");
    const QByteArray savedLang = qgetenv("LANG");
    const QByteArray savedMessages = qgetenv("LC_MESSAGES");
    // LC_MESSAGES ranks between LC_ALL and LANG; a value inherited from the shell would override
    // LANG in the rows where LC_ALL is empty.
    qunsetenv("LC_MESSAGES");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("LC_ALL=") + c.lcAll + " LANG=" + c.lang);
        qputenv("LC_ALL", c.lcAll);
        qputenv("LANG", c.lang);
        // Has to be created after both variables are set, and stays in scope for all the runs of
        // this row. The next row gets a new one.
        const CommandTranslation translation;
        const QString help = QString::fromUtf8(RunWith({"--help"}).out);
        EXPECT_TRUE(help.contains(QString::fromUtf8(c.helpLine))) << help.toStdString();
        EXPECT_TRUE(help.contains(QStringLiteral("«Ход расчёта»")));
        EXPECT_EQ(RunWith({"--name", "ИВАН"}).errors(),
                  QStringList{QString::fromUtf8(c.missingDate)});
        EXPECT_EQ(RunWith({"--name", "", "--date", "10.01.1960"}).errors(),
                  QStringList{QStringLiteral("zifarion-report: Введите имя!")});
        EXPECT_EQ(RunWith({"--name", "John", "--date", "10.01.1960"}).errors(),
                  QStringList{QStringLiteral("zifarion-report: Введите имя русскими буквами!")});
        EXPECT_EQ(RunWith({"--people", "list", "--db", "/"}).errors(),
                  QStringList{QString::fromUtf8(c.folderAsRegister)});
    }
    qputenv("LC_ALL", savedLcAll);
    qputenv("LANG", savedLang);
    qputenv("LC_MESSAGES", savedMessages);
}

TEST(ReportCommandJson, AddsTheCyclesAndTheFilesRead)
{
    const Outcome run = RunWith({"--name", "ТАТЬЯНОЧК", "--date", "29.12.1999", "--today",
                                 "01.01.2010", "--format", "json"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QJsonObject json = Object(run.out);
    const QJsonObject challenges = json["challenges"].toObject();
    EXPECT_EQ(challenges["yearValue"].toInt(), 1);
    // The birth date 29.12.1999 reduces to day 2 (29, 11, 2), month 3 and year 1 (28, 10, 1). The
    // values fit the differences day and month 1, day and year 1, those two results 0, month and
    // year 2.
    EXPECT_EQ(challenges["values"].toArray(), QJsonArray({1, 1, 0, 2}));
    // With the same reduced parts the stages fit 2+3 = 5, 2+1 = 3, 5+3 = 8 and 3+1 = 4.
    EXPECT_EQ(json["lifeStages"].toObject()["stageNumbers"].toArray(), QJsonArray({5, 3, 8, 4}));
    // Day 2, month 3 and the digits of 2010, which make 3, add up to 8. Adding month 1 and day 1
    // of --today gives 10, which reduces to the personal day 1.
    EXPECT_EQ(json["personal"].toObject()["year"].toInt(), 8);
    EXPECT_EQ(json["personal"].toObject()["day"].toInt(), 1);
    const QJsonArray files = json["files"].toArray();
    // ТАТЬЯНОЧК has nine letters, which matches Habit(9). The last file carries the personal year
    // 8 checked above.
    EXPECT_TRUE(files.contains(QStringLiteral("Challenge/Habit/Habit(9).txt")));
    EXPECT_EQ(files.last().toString(), QStringLiteral("PersonNumber/PersonNumberYear(8).txt"));
}

// The name is upper-cased as the name field does it, so ß and ligatures keep
// their place and the length is what was typed.
TEST(ReportCommandJson, NameTakesTheFieldsUpperCaseAndLength)
{
    // Full Unicode upper case would turn each ß into SS and make this name nine characters long
    // instead of five, so Habit(5) below shows that the length was not changed.
    const Outcome run = RunWith({"--name", "ßßßßа", "--date", "29.12.1999", "--format", "json"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QJsonObject json = Object(run.out);
    EXPECT_EQ(json["name"].toString(), QStringLiteral("ßßßßА"));
    EXPECT_TRUE(json["files"].toArray().contains(QStringLiteral("Challenge/Habit/Habit(5).txt")));

    // The second name is too long and also has no Russian letter. The length message is expected,
    // so the length has to be checked before the alphabet.
    const Outcome batch = RunWith({"--batch", "-", "--format", "json"},
                                  "straßenя;01.01.2000\nßßßßßßßßßßßßß;01.01.2000\n");
    EXPECT_EQ(batch.status, kExitLineFailed);
    const QList<QByteArray> lines = batch.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(Object(lines[0])["name"].toString(), QStringLiteral("STRAßENЯ"));
    EXPECT_TRUE(Object(lines[1])["error"].toString().contains("longer than 12"));
}

// The report of a calculation, from the same library the windows read.
class ReportCommandReport : public testing::Test {
protected:
    // Options shared by the report tests, with the extra ones appended. Both dates are fixed, as
    // the expected texts and numbers depend on them.
    QStringList arguments(QStringList extra = {}) const
    {
        return QStringList{"--name",  "АННА",       "--date",    "05.03.1980",
                           "--today", "14.12.2025", "--library", library.root()} +
               extra;
    }
    // GoogleTest builds a new fixture object for each test, so a text removed in one test is not
    // missing in the next.
    FixtureLibrary library;
};

TEST_F(ReportCommandReport, PrintsTheAssembledReportByteForByte)
{
    const Outcome run = RunWith(arguments());
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QString report = QString::fromUtf8(run.out);
    // The paths appear where the texts would stand, so this checks which files were read and in
    // what order. The 8 fits the birth date: 0+5+0+3+1+9+8+0 = 26, and 2+6 = 8.
    EXPECT_TRUE(report.startsWith("ShSud(3).txt\r\n\r\nSilaLife/SilaLife(8).txt\r\n\r\n"));
    EXPECT_TRUE(report.contains(QStringLiteral("\r\r\nВторой жизненый этап:c 28 до 37 лет.\r\n")));
    // Day 5, month 3 and 2025 (9) make 17, so the personal year is 8. Adding month 12 (3) and day
    // 14 (5) gives 16, and 1+6 = 7. The doubled carriage return is part of the expected bytes, so
    // line endings must not be normalised.
    EXPECT_TRUE(report.endsWith(QStringLiteral("\r\r\nВАШЕ ЧИСЛО НА ДАННЫЙ ДЕНЬ: 7\r\n\r\n")));
}

// The same lines either way: only the encoding of their characters differs.
TEST_F(ReportCommandReport, EncodingChoosesHowOutWritesTheText)
{
    const QByteArray windows1251 =
        zifarion::SavedReportBytes(QString::fromUtf8(RunWith(arguments()).out));
    // The UTF-8 text is made by decoding the windows-1251 bytes, not taken from the printed
    // report, so whatever saving does to the text is the same in both expectations.
    const QByteArray utf8 = zifarion::FromAnsi(windows1251).toUtf8();
    // If the report were pure ASCII both encodings would give the same bytes and the cases below
    // would prove nothing.
    ASSERT_NE(utf8, windows1251);
    const QString out = library.pathOf("../report.txt");
    // The first row has no --encoding and fixes windows-1251 as the default; the last shows that
    // upper case is accepted. All rows write to the same path, so each run also has to replace the
    // previous file completely.
    const struct {
        QStringList encoding;
        QByteArray bytes;
    } cases[] = {
        {{}, windows1251},
        {{"--encoding", "windows-1251"}, windows1251},
        {{"--encoding", "utf-8"}, utf8},
        {{"--encoding", "UTF-8"}, utf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding.join(' ').toStdString());
        const Outcome saved = RunWith(arguments(QStringList{"--out", out} + c.encoding));
        ASSERT_EQ(saved.status, kExitOk) << saved.err.toStdString();
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes);
    }
}

TEST_F(ReportCommandReport, OutWritesWhatSaveWrites)
{
    const Outcome printed = RunWith(arguments());
    // The .. leads out of the library's root, which keeps the saved report from lying among the
    // texts.
    const QString out = library.pathOf("../report.txt");
    const Outcome saved = RunWith(arguments({"--out", out}));
    ASSERT_EQ(saved.status, kExitOk) << saved.err.toStdString();
    EXPECT_TRUE(saved.out.isEmpty());
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), zifarion::SavedReportBytes(QString::fromUtf8(printed.out)));
}

// The program itself, since only its start makes the GUI application a PDF
// needs; this test program runs without one.
TEST_F(ReportCommandReport, PdfWritesTheReportAsADocumentHeadedByNameAndDate)
{
    const QString pdf = library.pathOf("../report.pdf");
    const Outcome run = RunProgramWithoutDisplay(QStringLiteral(ZIFARION_REPORT_PROGRAM),
                                                 arguments({"--pdf", pdf}));
    EXPECT_EQ(run.status, kExitOk) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF-"));
    const std::optional<QString> text = zifarion::PdfText(pdf);
    // Reading the text back needs an outside tool. Without it the test is skipped only here, after
    // the exit status and the PDF signature have been checked.
    if (!text)
        GTEST_SKIP() << zifarion::kNoPdfToText;
    const QStringList lines = text->split(u'\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("АННА, 05.03.1980"));
    EXPECT_EQ(lines[1], QStringLiteral("ShSud(3).txt"));
}

TEST_F(ReportCommandReport, AMissingTextFailsWithTheWindowsMessageAndNoReport)
{
    // The 5 fits the second life stage of 05.03.1980: day 5 plus the year's 9 is 14, and 1+4 = 5.
    library.remove("TimeStage/TimeStage(5).txt");
    const Outcome run = RunWith(arguments());
    EXPECT_EQ(run.status, kExitLineFailed);
    // Texts that come earlier in the report are still present, so the empty output requires the
    // whole report to be assembled before any of it is printed.
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, "File not found.\n");
}

TEST(ReportCommandInput, HelpNamesEveryOption)
{
    const Outcome run = RunWith({"--help"});
    EXPECT_EQ(run.status, kExitOk);
    // This list is kept by hand; a new option is checked only once it is added here.
    for (const char* option :
         {"--name", "--date", "--today", "--library", "--out", "--pdf", "--format", "--batch",
          "--pair", "--square", "--out-dir", "--list-library", "--help"})
        EXPECT_TRUE(run.out.contains(option)) << option;
}

TEST(ReportCommandInput, VersionPrintsTheProgramsVersion)
{
    const Outcome run = RunWith({"--version"});
    EXPECT_EQ(run.status, kExitOk);
    // The version macro must expand to a string literal, since it is joined to its neighbours at
    // compile time.
    EXPECT_EQ(run.out, QByteArray("zifarion-report " ZIFARION_VERSION "\n"));
    EXPECT_TRUE(RunWith({"--help"}).out.contains("--version"));
}

TEST(ReportCommandListLibrary, ListsExactlyTheTextsTheLibraryShips)
{
    const Outcome run = RunWith({"--list-library"});
    ASSERT_EQ(run.status, kExitOk);
    ASSERT_TRUE(run.out.endsWith('\n'));
    // The final line break is cut off first, otherwise the split would add an empty name at the
    // end.
    QStringList listed = QString::fromUtf8(run.out.chopped(1)).split(u'\n');
    EXPECT_EQ(listed.first(), "ShSud(1).txt");
    EXPECT_TRUE(
        listed.contains("Tintetification/ItogTintification/ItogTIntotification(2-3-6).txt"));

    // The trailing slash matters: cutting root.size() characters off each path then leaves a name
    // relative to the library, in the form the command prints.
    const QString root = QStringLiteral(ZIFARION_SOURCE_DIR "/Zifarion/Interpritation/");
    QStringList shipped;
    QDirIterator texts(root, {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
    while (texts.hasNext())
        shipped << texts.next().mid(root.size());
    // QDirIterator promises no order, so the names on disk are sorted before the comparison. The
    // printed list is sorted only after the checks of its order below.
    shipped.sort();
    // The square's texts come last, after every text the report and the pair read.
    EXPECT_EQ(listed.indexOf("Square/Cell(1-0).txt"), 253);
    EXPECT_EQ(listed.last(), "Square/Line(8-3).txt");
    EXPECT_TRUE(listed.contains("Square/Cell(9-6).txt"));
    listed.sort();
    EXPECT_EQ(listed, shipped);
    // The square adds 63 cells, which fits nine digits with counts 0 to 6, and 24 lines. With the
    // 253 before them that makes 340. The fixed total also notices a text dropped from both the
    // folder and the list, which the comparison above can't.
    EXPECT_EQ(listed.size(), 253 + 63 + 24);
    EXPECT_TRUE(listed.contains("Pair/Pair(1-9).txt"));
}

} // namespace

TEST(ReportCommandExplain, PrintsTheWorkingTheWindowShows)
{
    const Outcome run = RunWith(
        {"--name", "Александр", "--date", "10.01.1960", "--today", "16.12.2026", "--explain"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    // The golden file is opened without text mode, so line endings are compared as they are.
    QFile golden(QStringLiteral(ZIFARION_SOURCE_DIR "/tests/core/data/working-aleksandr.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(run.out, golden.readAll());
}

// With --explain each JSON object carries its steps; their last values are
// the object's own numbers, and without --explain nothing changes.
TEST(ReportCommandExplain, JsonGainsTheWorkingAsData)
{
    // The second line has an empty name, so the run ends with kExitLineFailed even though the
    // first line succeeds.
    const QByteArray input = "ВЛАДИСЛАВА;29.02.1996\n;01.01.2000\n";
    const Outcome plain = RunWith({"--batch", "-", "--format", "json"}, input);
    const Outcome run = RunWith({"--batch", "-", "--format", "json", "--explain"}, input);
    ASSERT_EQ(run.status, kExitLineFailed) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_FALSE(plain.out.contains("working"));

    const QJsonObject json = Object(lines[0]);
    const QJsonObject working = json["working"].toObject();
    // Takes the final entry of a step's values, the result after all reductions, to compare with
    // the number the object reports.
    const auto last = [](const QJsonValue& steps) {
        const QJsonArray values = steps.toObject()["values"].toArray();
        return values.last().toInt();
    };
    for (const char* number :
         {"destiny", "heart", "appearance", "birthForce", "reality", "planeTotal"})
        EXPECT_EQ(last(working[number]), json[number].toInt()) << number;
    // Planes are an array in the working but named fields in the object; index 2 is the emotional
    // plane.
    EXPECT_EQ(last(working["planes"].toArray()[2]), json["emotionalPlane"].toInt());
    // ВЛАДИСЛАВА has ten letters, and repeated ones such as А each keep an entry of their own.
    EXPECT_EQ(working["letters"].toArray().size(), 10);
    EXPECT_EQ(working["letters"].toArray()[0].toObject()["letter"].toString(), QStringLiteral("В"));
    const QJsonObject stages = working["lifeStages"].toObject();
    EXPECT_EQ(last(stages["stages"].toArray()[2]),
              json["lifeStages"].toObject()["stageNumbers"].toArray()[2].toInt());
    EXPECT_EQ(last(stages["firstStageEnd"]),
              json["lifeStages"].toObject()["ages"].toArray()[0].toInt());
    EXPECT_EQ(stages["firstStageEnd"].toObject()["operation"].toString(),
              QStringLiteral("subtraction"));
    EXPECT_EQ(last(working["personal"].toObject()["day"]),
              json["personal"].toObject()["day"].toInt());
    // A failed line still gives its ordinary error object when --explain is on.
    EXPECT_EQ(Object(lines[1])["error"].toString(), QStringLiteral("Введите имя!"));
}
