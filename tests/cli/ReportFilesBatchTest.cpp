#include "CommandRun.h"
#include "FixtureLibrary.h"
#include "QtPrinters.h"

#include "cli/ReportCommand.h"
#include "cli/ReportFilesBatch.h"
#include "core/Calculation.h"
#include "core/DateText.h"
#include "core/Error.h"
#include "core/NumberProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>

#include <sys/stat.h>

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
        QByteArray input;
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
        // One rule for names in every mode: NFC, letters that count, 12 characters.
        {"JOHN;10.01.1960\nИ\xcc\x86ОЖ;10.01.1960\nЯ" +
             QByteArray("\xf0\x9f\x98\x80").repeated(11) + ";10.01.1960\nЯ" +
             QByteArray("\xf0\x9f\x98\x80").repeated(12) + ";10.01.1960\n",
         {"000002-ЙОЖ.txt", "000003-Я" + QStringLiteral("😀").repeated(11) + ".txt"},
         {"zifarion-report: line 1: Введите имя русскими буквами!",
          "zifarion-report: line 4: the name \"Я" + QStringLiteral("😀").repeated(12) +
              "\" is longer than 12 characters"},
         kExitLineFailed},
        // What is not UTF-8 (Windows-1251 here) is named, never guessed at.
        {"\xc0\xcd\xcd\xc0;05.03.1980\nАННА;05.03.1980\n",
         {"000002-АННА.txt"},
         {"zifarion-report: line 1: not UTF-8 text"},
         kExitLineFailed},
        // Control characters from the input never reach the terminal as they are.
        {"ИВАН;\x1b[2J\x1b[31m\n",
         {},
         {"zifarion-report: line 1: \"\\033[2J\\033[31m\" is not a date of the form DD.MM.YYYY"},
         kExitLineFailed},
        // Only what a file name cannot hold is replaced; the name stays readable.
        // A control character is no part of a name at all.
        {"../я;10.01.1960\nA/B\\Cя;10.01.1960\nX:*?\"<>|я;10.01.1960\n.a.bя;10.01.1960\n"
         "\x01z\x7fя;10.01.1960\n..я;10.01.1960\n",
         {"000001-___Я.txt", "000002-A_B_CЯ.txt", "000003-X_______Я.txt", "000004-_A.BЯ.txt",
          "000006-__Я.txt"},
         {"zifarion-report: line 5: Введите имя без управляющих знаков!"},
         kExitLineFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        for (const QString& name : files())
            QFile::remove(folder.filePath(name));
        const Outcome run = runBatch(c.input);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.errors(), c.errors);
        EXPECT_EQ(files(), c.files);
    }
}

// A batch file saved in Windows-1251 is read so when told, in both modes.
TEST_F(ReportFiles, AWindows1251BatchIsReadWhenToldSo)
{
    const QByteArray input = "\xc0\xed\xed\xe0;05.03.1980\r\n\xa8\xc6;10.01.1960\r\n";
    const Outcome run = RunWith(
        arguments({"--batch", "-", "--out-dir", folder.path(), "--input-encoding", "windows-1251"}),
        input);
    EXPECT_EQ(run.status, kExitOk) << run.errors().join('\n').toStdString();
    EXPECT_EQ(files(), QStringList({"000001-АННА.txt", "000002-ЁЖ.txt"}));
    const Outcome json =
        RunWith({"--batch", "-", "--format", "json", "--input-encoding", "Windows-1251"}, input);
    EXPECT_EQ(json.status, kExitOk);
    EXPECT_TRUE(json.out.startsWith("{\"name\":\"АННА\""));
    for (const QStringList& bad :
         {QStringList{"--batch", "-", "--format", "json", "--input-encoding", "koi8-r"},
          QStringList{"--name", "АННА", "--date", "05.03.1980", "--input-encoding", "utf-8"}}) {
        SCOPED_TRACE(bad.join(' ').toStdString());
        EXPECT_EQ(RunWith(bad, input).status, kExitBadInput);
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

// Only a regular file or a new name takes a report: a folder, a FIFO (which
// would hold the batch for good) and a link (which could lead out of the
// folder) under a report's name fail that line alone.
TEST_F(ReportFiles, WhatIsNotARegularFileFailsItsLineOnly)
{
    QTemporaryDir outside;
    const QString target = outside.filePath("target");
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
        QString reason;
    } cases[] = {
        {"folder", [](const QString& path) { return QDir().mkdir(path); },
         QString::fromLocal8Bit(std::strerror(EISDIR))},
        {"FIFO",
         [](const QString& path) {
             return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
         },
         "Not a regular file"},
        {"link out of the folder",
         [&target](const QString& path) { return QFile::link(target, path); },
         "A symbolic link, which is not followed here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir reports;
        const QString blocked = reports.filePath("000001-АННА.txt");
        ASSERT_TRUE(c.make(blocked));
        const Outcome run = RunWith(arguments({"--batch", "-", "--out-dir", reports.path()}),
                                    "АННА;05.03.1980\nЁЖ;10.01.1960\n");
        EXPECT_EQ(run.status, kExitLineFailed);
        EXPECT_EQ(run.errors(),
                  QStringList({QStringLiteral("zifarion-report: line 1: Cannot create file "
                                              "\"%1\". %2.")
                                   .arg(blocked, c.reason)}));
        EXPECT_TRUE(QFileInfo::exists(reports.filePath("000002-ЁЖ.txt")));
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}

// A saving thread hands back any exception as its line's message.
TEST(LineFailureText, EveryExceptionBecomesAMessage)
{
    EXPECT_EQ(LineFailureText(std::make_exception_ptr(Error("Cannot create file \"x\". Why"))),
              QStringLiteral("Cannot create file \"x\". Why."));
    EXPECT_EQ(LineFailureText(std::make_exception_ptr(std::bad_alloc())),
              QStringLiteral("std::bad_alloc."));
    EXPECT_EQ(LineFailureText(std::make_exception_ptr(42)), QStringLiteral("Unknown error."));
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
