/*
 * Runs the report command with --square and checks what comes back: exit status, standard output,
 * error lines and saved files. Most tests build a command line from the fixture, pass it to
 * RunWith and compare the result with the square of one birth date, worked by hand. The same
 * square is followed through its JSON, printed text, saved text, working and PDF forms, so a
 * change to the square's rules shows up in several tests at once. Refused dates, missing texts and
 * options that do not go together are checked by status and message.
 */
#include "CommandRun.h"
#include "FixtureLibrary.h"
#include "PdfText.h"

#include "cli/ExitStatus.h"
#include "core/Square.h"
#include "core/SquareWorking.h"
#include "textlib/SavedReport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zifarion;
using namespace zifarion::cli;

namespace {

// 05.12.1979: working numbers 34, 7, 24, 6; cells 11 / 22 / 3 / 44 / 5 / 6 / 77 / — / 99.
class SquareCommand : public testing::Test {
protected:
    // The extra options are appended after the fixed ones, so a test states only what differs. The
    // name is given in lower case on purpose: the output is expected to show МАРИЯ.
    QStringList arguments(const QStringList& extra = {}, const char* date = "05.12.1979") const
    {
        return QStringList{"--name",   "мария",     "--date",      date,
                           "--square", "--library", library.root()} +
               extra;
    }
    // A file that cannot be opened reads as empty bytes. The callers compare with content that is
    // not empty, so a file that was never written fails their check.
    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // GoogleTest builds a new fixture object for each test, so a text removed through this member
    // is removed for that test's own library object.
    FixtureLibrary library;
    QTemporaryDir folder;
};

// The digits 0+5+1+2+1+9+7+9 make 34, then 3+4 = 7, 34 − 2 × 5 = 24 and 2+4 = 6. A cell counts how
// often its digit occurs in the date and these four numbers together: 4 stands in 34 and in 24, so
// the fourth cell is 2, and 8 occurs nowhere, so the eighth is 0.
TEST_F(SquareCommand, JsonHoldsTheWorkingNumbersCellsLinesAndTexts)
{
    const Outcome run = RunWith(arguments({"--format", "json"}));
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QJsonObject json = Object(run.out);
    // QJsonObject returns its keys sorted, so this list is alphabetical whatever order the command
    // wrote them in. The name is not among them although it was given.
    EXPECT_EQ(json.keys(), (QStringList{"birthDate", "cells", "files", "lines", "workingNumbers"}));
    EXPECT_EQ(json["birthDate"].toString(), "05.12.1979");
    EXPECT_EQ(json["workingNumbers"].toArray(), (QJsonArray{34, 7, 24, 6}));
    EXPECT_EQ(json["cells"].toArray(), (QJsonArray{2, 2, 1, 2, 1, 1, 2, 0, 2}));
    // A line is the sum of three cells: purpose is 1-4-7, so 2+2+2 = 6, and family is 2-5-8, so
    // 2+1+0 = 3.
    const QJsonObject lines{{"purpose", 6},   {"family", 3}, {"stability", 4}, {"selfEsteem", 5},
                            {"household", 4}, {"talent", 4}, {"spirit", 5},    {"temperament", 4}};
    EXPECT_EQ(json["lines"].toObject(), lines);
    const QJsonArray files = json["files"].toArray();
    // Nine cells and eight lines make 17 texts. This has to stop the test on failure, because the
    // checks below index into the array.
    ASSERT_EQ(files.size(), 17);
    EXPECT_EQ(files.first(), "Square/Cell(1-2).txt");
    // A cell without digits still has a text of its own, numbered 0. The cells fill indexes 0 to
    // 8, so the lines begin at 9.
    EXPECT_EQ(files[7], "Square/Cell(8-0).txt");
    // The second number in a line's file name is not the line's sum: the first line sums to 6 and
    // takes 3, the last sums to 4 and takes 2.
    EXPECT_EQ(files[9], "Square/Line(1-3).txt");
    EXPECT_EQ(files.last(), "Square/Line(8-2).txt");
}

// The refusal is bad input, whatever the square was asked for as.
TEST_F(SquareCommand, ADateWithoutASquareExitsWithTheReason)
{
    for (const QStringList& extra :
         {QStringList{}, QStringList{"--format", "json"}, QStringList{"--explain"}}) {
        // 2+0+0+1+1+0+0+0 = 4 and the day begins with 2, which leads to the zero in the message.
        const Outcome run = RunWith(arguments(extra, "20.01.1000"));
        EXPECT_EQ(run.status, kExitBadInput);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.errors(),
                  QStringList{QStringLiteral(
                      "zifarion-report: the square of a birth date is not defined for "
                      "20.01.1000: the rule for births before 2000 makes the third working "
                      "number 4 − 2 × 2 = 0, and it must be 1 or more")});
    }
    // The same date makes a report as ever.
    const Outcome report =
        RunWith({"--name", "мария", "--date", "20.01.1000", "--library", library.root()});
    EXPECT_EQ(report.status, kExitOk) << report.err.toStdString();
}

// The grid is filled down its columns, so 1, 2 and 3 stand under each other on the left, and the
// empty eighth cell is drawn as a dash.
TEST_F(SquareCommand, PrintsTheGridTheSumsAndEachText)
{
    const Outcome run = RunWith(arguments());
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QString reading = QString::fromUtf8(run.out);
    EXPECT_TRUE(reading.startsWith(QStringLiteral("КВАДРАТ ПИФАГОРА: МАРИЯ, 05.12.1979\r\n"
                                                  "\r\n"
                                                  "11   44   77\r\n"
                                                  "22   5    —\r\n"
                                                  "3    6    99\r\n"
                                                  "\r\n"
                                                  "Цель (1-4-7): 6\r\n"
                                                  "Семья (2-5-8): 3\r\n")))
        << run.out.toStdString();
    // Each text opens with its own heading, the texts of the cells first.
    EXPECT_TRUE(reading.contains(QStringLiteral("Темперамент (3-5-7): 4\r\n"
                                                "\r\n"
                                                "Рабочие числа: 34, 7, 24, 6.\r\n"
                                                "\r\n"
                                                "Square/Cell(1-2).txt\r\n"
                                                "\r\n"
                                                "Square/Cell(2-2).txt\r\n")));
    EXPECT_TRUE(reading.contains(QStringLiteral("Square/Cell(9-2).txt\r\n"
                                                "\r\n"
                                                "Square/Line(1-3).txt\r\n")));
    EXPECT_TRUE(reading.endsWith(QStringLiteral("Square/Line(8-2).txt\r\n\r\n")));

    const QString text = folder.filePath(QStringLiteral("квадрат.txt"));
    const Outcome saved = RunWith(arguments({"--out", text, "--encoding", "utf-8"}));
    ASSERT_EQ(saved.status, kExitOk) << saved.err.toStdString();
    EXPECT_TRUE(saved.out.isEmpty());
    // What was printed serves as the expected text of the file, so the two ways out cannot drift
    // apart except by the encoding step.
    EXPECT_EQ(FileBytes(text), SavedReportBytes(reading, ReportEncoding::Utf8));
}

// A missing text gives kExitLineFailed, not the kExitBadInput of a refused date, and nothing of
// the square is printed before the failure.
TEST_F(SquareCommand, AMissingTextFailsAsTheReportsDo)
{
    library.remove(QStringLiteral("Square/Line(8-2).txt"));
    const Outcome run = RunWith(arguments());
    EXPECT_EQ(run.status, kExitLineFailed);
    EXPECT_TRUE(run.out.isEmpty());
    // The report of this name and date needs ShSud(4).txt, so it now fails for the same reason and
    // supplies the wording to compare with.
    library.remove(QStringLiteral("ShSud(4).txt"));
    const Outcome report =
        RunWith({"--name", "александр", "--date", "10.01.1960", "--library", library.root()});
    ASSERT_EQ(report.status, kExitLineFailed);
    // The same words, about its own file.
    EXPECT_EQ(QString::fromUtf8(run.err),
              QString::fromUtf8(report.err).replace("ShSud(4).txt", "Square/Line(8-2).txt"));
}

TEST_F(SquareCommand, ExplainPrintsTheWorkingOfTheSameSquare)
{
    // A birth in 2000 does not fall under the rule for births before 2000. The digits
    // 2+9+0+2+2+0+0+0 make 15, and the working must show 19 added to it.
    const Outcome run = RunWith(arguments({"--explain"}, "29.02.2000"));
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.out),
              SquareWorkingText(std::get<Square>(SquareOf({2000, 2, 29}))));
    EXPECT_TRUE(run.out.contains("15 + 19 = 34"));
}

// A PDF needs fonts and so the program of its own, as the report's does.
TEST_F(SquareCommand, PdfDrawsTheGridAsATableAboveTheTexts)
{
    const QString pdf = folder.filePath(QStringLiteral("квадрат.pdf"));
    const Outcome run = RunProgramWithoutDisplay(QStringLiteral(ZIFARION_REPORT_PROGRAM),
                                                 arguments({"--pdf", pdf}));
    EXPECT_EQ(run.status, kExitOk) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    ASSERT_TRUE(FileBytes(pdf).startsWith("%PDF-"));
    // Reading the text back needs an outside tool. The status and the PDF header are checked
    // first, so they count even where the rest is skipped.
    const std::optional<QString> text = PdfText(pdf);
    if (!text)
        GTEST_SKIP() << kNoPdfToText;
    const QStringList lines = text->split(u'\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("МАРИЯ, 05.12.1979"));
    EXPECT_EQ(lines[1], QStringLiteral("Квадрат Пифагора"));
    EXPECT_TRUE(text->contains(QStringLiteral("Самооценка 5")));
    EXPECT_TRUE(text->contains(QStringLiteral("Square/Cell(9-2).txt")));
    // The grid is the table's; the text does not draw it again.
    EXPECT_FALSE(text->contains(QStringLiteral("11   44   77")));
}

// The message is checked as well as the status, since kExitBadInput alone would not tell which
// rule refused the command line.
TEST(SquareCommandInput, GoesWithANameAndADateOnly)
{
    const struct {
        QStringList arguments;
        const char* message; // a part of the message
    } cases[] = {
        {{"--square", "--pair", "АННА;05.03.1980", "ИВАН;01.02.1990"}, "--square goes with"},
        {{"--name", "АННА", "--date", "05.03.1980", "--square", "--forecast", "03.2026"},
         "--square goes with"},
        {{"--name", "АННА", "--date", "05.03.1980", "--square", "--format", "json", "--explain"},
         "--explain prints a square's working as text"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunWith(c.arguments);
        EXPECT_EQ(run.status, kExitBadInput) << c.message;
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    }
}

} // namespace
