#include "CommandRun.h"
#include "FixtureLibrary.h"
#include "QtPrinters.h"

#include "cli/ReportCommand.h"
#include "core/Calculation.h"
#include "core/DateText.h"
#include "core/NumberProfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

using namespace zifarion;
using namespace zifarion::cli;

namespace {

// Reports of a batch saved into a fresh folder from the fixture library.
class ReportFiles : public testing::Test {
protected:
    QStringList arguments(QStringList extra) const
    {
        return QStringList{"--today", "14.12.2025", "--library", library.root()} + extra;
    }
    Outcome runBatch(const QByteArray& input) const
    {
        return RunWith(arguments({"--batch", "-", "--out-dir", folder.path()}), input);
    }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
    QByteArray file(const QString& name) const
    {
        QFile saved(folder.filePath(name));
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray("(missing)");
    }

    FixtureLibrary library;
    QTemporaryDir folder;
};

TEST_F(ReportFiles, EachLineIsSavedUnderItsNumberAndNameAndAFailedLineIsNamed)
{
    struct Case {
        const char* input;
        QStringList files;
        QStringList errors;
        int status;
    };
    const Case cases[] = {
        {"анна;05.03.1980\r\n\r\nЁЖ;10.01.1960", {"000001-АННА.txt", "000003-ЁЖ.txt"}, {}, kExitOk},
        {"ИВАН;31.02.2000\n;10.01.1960\nМАРИЯ;29.09.1999\nno separator\n",
         {"000003-МАРИЯ.txt"},
         {"zifarion-report: line 1: \"31.02.2000\" is not a day of the calendar",
          "zifarion-report: line 2: Введите имя!",
          "zifarion-report: line 4: expected NAME;DD.MM.YYYY"},
         kExitLineFailed},
        // Only what a file name cannot hold is replaced; the name stays readable.
        {"../я;10.01.1960\nA/B\\C;10.01.1960\nX:*?\"<>|;10.01.1960\n.a.b;10.01.1960\n"
         "\x01z\x7f;10.01.1960\n..;10.01.1960\n",
         {"000001-___Я.txt", "000002-A_B_C.txt", "000003-X_______.txt", "000004-_A.B.txt",
          "000005-_Z_.txt", "000006-__.txt"},
         {},
         kExitOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        for (const QString& name : files())
            QFile::remove(folder.filePath(name));
        const Outcome run = runBatch(c.input);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.errors(), c.errors);
        EXPECT_EQ(files(), c.files);
    }
}

TEST_F(ReportFiles, AFileHoldsExactlyWhatOutSavesForTheSameLine)
{
    const QString single = library.pathOf("../single.txt");
    const Outcome saved =
        RunWith(arguments({"--name", "Анна", "--date", "05.03.1980", "--out", single}));
    ASSERT_EQ(saved.status, kExitOk) << saved.errors().join('\n').toStdString();
    QFile expected(single);
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));

    const Outcome run = runBatch("МАРИЯ;29.09.1999\nАнна;05.03.1980\n");
    ASSERT_EQ(run.status, kExitOk) << run.errors().join('\n').toStdString();
    const QByteArray bytes = expected.readAll();
    EXPECT_TRUE(bytes.startsWith("ShSud(3).txt\r\n\r\n"));
    EXPECT_EQ(file("000002-АННА.txt"), bytes);
}

TEST_F(ReportFiles, AFileThatCannotBeWrittenFailsItsLineOnly)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("000001-АННА.txt"));
    const Outcome run = runBatch("АННА;05.03.1980\nЁЖ;10.01.1960\n");
    EXPECT_EQ(run.status, kExitLineFailed);
    ASSERT_EQ(run.errors().size(), 1);
    EXPECT_TRUE(run.errors()[0].startsWith("zifarion-report: line 1: Cannot create file"))
        << run.errors()[0].toStdString();
    EXPECT_EQ(files(), QStringList{"000002-ЁЖ.txt"});
}

// The library is read once, and a text that is missing fails every line
// that needs it, with the message a single report gives.
TEST_F(ReportFiles, AMissingTextFailsEveryLineThatNeedsIt)
{
    const LibraryFile missing{"TimeStage/", "TimeStage", "5"};
    const auto needs = [&missing](const char* name, const char* date) {
        const QString nameText = QString::fromUtf8(name);
        const QString dateText = QString::fromUtf8(date);
        return Calculate({nameText, dateText, DateText(QDate(2025, 12, 14))})
            .value()
            .files.contains(missing);
    };
    ASSERT_TRUE(needs("АННА", "05.03.1980"));
    ASSERT_FALSE(needs("ЁЖ", "10.01.1960"));
    library.remove(missing.relativePath());

    const Outcome run = runBatch("АННА;05.03.1980\nЁЖ;10.01.1960\nАННА;05.03.1980\n");
    EXPECT_EQ(run.status, kExitLineFailed);
    EXPECT_EQ(run.errors(), QStringList({"zifarion-report: line 1: File not found.",
                                         "zifarion-report: line 3: File not found."}));
    EXPECT_EQ(files(), QStringList{"000002-ЁЖ.txt"});
}

} // namespace
