/*
 * Checks what the report command does when its input or output fails or has an unusual form: full
 * disks, closed pipes, folders given as input, mixed line ends, overlong text and special files as
 * targets. RunWith runs the command inside the test, and RunIn does so with C streams the test has
 * opened, such as /dev/full or a pipe nobody reads. The RealProcess tests start the built program
 * through bash for what needs a process: signals, process substitution and raw argument bytes.
 * Results are judged by exit status, exact messages and the bytes that arrive, and failed output
 * must not end in success.
 */
#include "CommandRun.h"
#include "FixtureLibrary.h"
#include "SmallDisk.h"

#include "cli/BatchInput.h"
#include "cli/JsonObject.h"
#include "cli/ReportCommand.h"
#include "cli/Request.h"
#include "textlib/SavedReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace zifarion::cli;

namespace {

// The marker text keeps a file that cannot be opened from passing as an empty one.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// JSON is asked for without a --library, so tests that use it need no fixture for that.
const QStringList kJson = {"--name", "ИВАН", "--date", "01.02.1990", "--format", "json"};
const QStringList kBatch = {"--batch", "-", "--format", "json"};

// The program's output into a full disk or a closed pipe is never a success.
class LostOutput : public testing::Test {
protected:
    // One way of making the command print; input is what it finds on standard input, empty where
    // it needs none.
    struct Case {
        const char* name;
        QStringList arguments;
        QByteArray input;
    };
    // Built anew on each call because the arguments hold the path of this fixture's library. The
    // batch prints thousands of lines and can fail in the middle of its work, while the short
    // outputs may show the fault just when the buffer is flushed at the end.
    std::vector<Case> cases() const
    {
        return {
            {"report", library.arguments(), {}},
            {"JSON", kJson, {}},
            {"batch", kBatch, QByteArray("ИВАН;01.02.1990\n").repeated(2000)},
            {"help", {"--help"}, {}},
            {"--out -", library.arguments({"--out", "-"}), {}},
        };
    }
    // Adds the arguments of a full text report to the library folder; options in extra come last.
    struct Library : FixtureLibrary {
        QStringList arguments(QStringList extra = {}) const
        {
            return QStringList{"--name", "АННА", "--date", "05.03.1980", "--library", root()} +
                   extra;
        }
    } library;
};

TEST_F(LostOutput, AFullDiskIsAnErrorWithItsReason)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // Linux opens /dev/full like any file but fails each write with ENOSPC. As stdio buffers,
        // the failure may not show until a flush, so a command that checks its prints alone would
        // miss it.
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        std::FILE* in = std::tmpfile();
        std::fwrite(c.input.constData(), 1, static_cast<std::size_t>(c.input.size()), in);
        // Writing left the position at the end of the file; without the rewind the batch would
        // find no lines and print nothing that could fail.
        std::rewind(in);
        const Outcome run = RunIn(c.arguments, full, in);
        // The test closes both streams itself, so RunIn has to leave them open.
        std::fclose(full);
        std::fclose(in);
        EXPECT_EQ(run.status, kExitLineFailed);
        EXPECT_EQ(run.err, "zifarion-report: cannot write to standard output: " +
                               QByteArray(std::strerror(ENOSPC)) + "\n");
    }
}

TEST_F(LostOutput, AClosedPipeEndsQuietlyButNotWithSuccess)
{
    // As `head` leaves it: the reader has gone. The real program dies of
    // SIGPIPE at that point; here the signal is ignored to see the rest.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        int ends[2];
        // With the reading end closed at once, the pipe has no reader from the start and each
        // write that reaches it fails with EPIPE.
        ASSERT_EQ(::pipe(ends), 0);
        ::close(ends[0]);
        // The stream takes over the descriptor, so closing the stream closes the pipe's writing
        // end as well.
        std::FILE* pipe = ::fdopen(ends[1], "w");
        std::FILE* in = std::tmpfile();
        std::fwrite(c.input.constData(), 1, static_cast<std::size_t>(c.input.size()), in);
        std::rewind(in);
        const Outcome run = RunIn(c.arguments, pipe, in);
        std::fclose(pipe);
        std::fclose(in);
        EXPECT_EQ(run.status, kExitLineFailed);
        // Unlike a full disk, a reader that has left is no news to the user; the status alone
        // tells of it.
        EXPECT_EQ(run.err, "");
    }
    std::signal(SIGPIPE, previous);
}

TEST(BatchLines, CrLfAndCrLfEachEndALine)
{
    const Outcome run = RunWith(kBatch, "ИВАН;01.02.1990\rМАРИЯ;29.09.1999\r\n\r\nОЛЕГ;02.02.1992\n"
                                        "\n\rno separator\rАННА;05.03.1980");
    // One bad line makes the whole run fail, though the lines after it are still calculated.
    EXPECT_EQ(run.status, kExitLineFailed);
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 5) << run.out.toStdString();
    EXPECT_EQ(Object(lines[0])["name"].toString(), QStringLiteral("ИВАН"));
    EXPECT_EQ(Object(lines[1])["name"].toString(), QStringLiteral("МАРИЯ"));
    EXPECT_EQ(Object(lines[2])["name"].toString(), QStringLiteral("ОЛЕГ"));
    EXPECT_EQ(Object(lines[3])["line"].toInt(), 7);
    EXPECT_EQ(Object(lines[4])["name"].toString(), QStringLiteral("АННА"));
}

TEST(BatchLines, TheReaderGivesEveryLineWhereverTheBuffersEnd)
{
    // A CR LF split between two reads is one break.
    QByteArray input(65535, 'x');
    input += "\r\ny\r";
    std::FILE* in = std::tmpfile();
    std::fwrite(input.constData(), 1, static_cast<std::size_t>(input.size()), in);
    std::rewind(in);
    BatchInput reader(in);
    BatchInput::Line line;
    ASSERT_TRUE(reader.next(line));
    // The rest of an overlong line is dropped and marked by the flag, and the reader still finds
    // where the next line begins.
    EXPECT_EQ(line.bytes.size(), BatchInput::kLongestLine);
    EXPECT_TRUE(line.cut);
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line.bytes, "y");
    EXPECT_EQ(line.number, 2);
    EXPECT_FALSE(line.cut);
    EXPECT_FALSE(reader.next(line));
    std::fclose(in);
}

// One reader reads a batch's lines one after another into the same memory;
// each line gives what reading it alone gives, whatever came before it.
TEST(BatchLines, AReaderGivesForEachLineWhatReadingItAloneGives)
{
    // Long and short, good and bad lines take turns, so a name, date or error left over from the
    // line before would show in the next one.
    const QByteArray lines[] = {
        "АЛЕКСАНДРААА;10.01.1960",
        "ИЯ;5.3.1980",
        "\xef\xbb\xbfОЛЕГ;02021992",
        "no separator",
        "ЁЖ;31.02.2000",
        "й;01.01.0001",
        "",
        "\xff;01.01.2000",
        "ОЧЕНЬДЛИННОЕИМЯ;01.01.2000",
        "ИВАН;01.02.1990",
        "И\xcc\x86;29.02.2024",
    };
    // The bytes are read in both encodings, though they are written as UTF-8. What Windows-1251
    // makes of them does not matter: the two ways of reading are compared with each other, not
    // with a fixed text.
    for (const InputEncoding encoding : {InputEncoding::Utf8, InputEncoding::Windows1251}) {
        BatchLineReader reader(encoding);
        for (const QByteArray& line : lines) {
            SCOPED_TRACE(line.toStdString());
            // The result is a reference, used here before the next read; the following line is
            // read into the same memory.
            const Request& read = reader.read(line, false);
            const Request alone = ParseBatchLine(line, false, encoding);
            EXPECT_EQ(read.name, alone.name);
            EXPECT_EQ(read.dateText, alone.dateText);
            EXPECT_EQ(read.error, alone.error);
        }
    }
}

// However long the input, an error quotes its first 40 characters.
TEST(BatchLines, ErrorsQuoteAtMostFortyCharacters)
{
    const QString longName = QString(100000, u'Я');
    // 40 letters and an ellipsis inside the quotes, however many letters were given.
    const QString quoted = u'"' + QString(40, u'Я') + QStringLiteral("…\"");
    // The first name is so long that the line as a whole is refused; 13 letters are just over the
    // limit of 12 and are quoted in full, being under 40. The last case counts characters, not
    // UTF-16 units: each 😀 takes two units, so a cut at 40 units would keep 20 of them and not 40.
    const struct {
        const char* name;
        QByteArray line;
        QString error;
    } cases[] = {
        {"long name", longName.toUtf8() + ";01.01.2000",
         QStringLiteral("the line %1 is too long for a name and a date").arg(quoted)},
        {"13 letters", "АБВГДЕЖЗИКЛМН;01.01.2000",
         QStringLiteral("the name \"АБВГДЕЖЗИКЛМН\" is longer than 12 characters")},
        {"long date", "ИВАН;" + QByteArray(100, '1'),
         QStringLiteral("\"%1…\" is not a date of the form DD.MM.YYYY").arg(QString(40, u'1'))},
        {"characters outside the BMP", "ИВАН;" + QStringLiteral("😀").repeated(50).toUtf8(),
         QStringLiteral("\"%1…\" is not a date of the form DD.MM.YYYY")
             .arg(QStringLiteral("😀").repeated(40))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunWith(kBatch, c.line + "\n");
        EXPECT_EQ(run.status, kExitLineFailed);
        EXPECT_EQ(Object(run.out)["error"].toString(), c.error);
        // The length of the answer must not follow that of the input: the long name alone is
        // 200,000 bytes.
        EXPECT_LT(run.out.size(), 400);
    }
    // On the command line the same name is refused as bad input, with another status than a failed
    // batch line and with the message about the name, not the line.
    const Outcome named = RunWith({"--name", longName, "--date", "01.01.2000"});
    EXPECT_EQ(named.status, kExitBadInput);
    EXPECT_EQ(
        QString::fromUtf8(named.err),
        QStringLiteral("zifarion-report: the name %1 is longer than 12 characters\n").arg(quoted));
}

TEST(BatchLines, AnInputThatCannotBeReadIsAnError)
{
    QTemporaryDir dir;
    // On Linux fopen opens a folder for reading, and the first read fails with EISDIR. A reader
    // that takes every short read for the end of the file would report an empty batch as a
    // success.
    std::FILE* folder = std::fopen(QFile::encodeName(dir.path()).constData(), "r");
    ASSERT_NE(folder, nullptr);
    const Outcome fromStandardInput = RunIn(kBatch, std::tmpfile(), folder);
    std::fclose(folder);
    EXPECT_EQ(fromStandardInput.status, kExitLineFailed);
    const QByteArray reason(std::strerror(EISDIR));
    EXPECT_EQ(fromStandardInput.err,
              "zifarion-report: cannot read standard input: " + reason + "\n");

    // The same folder given by name fails for the same reason, and the message then quotes the
    // path.
    const Outcome named = RunWith({"--batch", dir.path(), "--format", "json"});
    EXPECT_EQ(named.status, kExitLineFailed);
    EXPECT_EQ(named.err, "zifarion-report: cannot read \"" + QFile::encodeName(dir.path()) +
                             "\": " + reason + "\n");
}

// A byte order mark inside a string is escaped, as readers may drop it.
TEST(JsonStrings, CharactersOutsideTheBmpStayWholeAndAByteOrderMarkIsEscaped)
{
    const QString name = QStringLiteral("\"😀А\\😀\uFEFF");
    const Outcome run = RunWith(kBatch, "\"😀а\\😀\xef\xbb\xbf;01.01.2000\n");
    // The raw text is compared first: quote and backslash are escaped, the characters outside the
    // BMP stand as four bytes each, and the mark is written as an escape. A parser would hide
    // these differences, so decoding is checked separately.
    EXPECT_TRUE(
        run.out.startsWith("{\"name\":\"\\\"\xf0\x9f\x98\x80\xd0\x90\\\\\xf0\x9f\x98\x80\\ufeff\""))
        << run.out.toStdString();
    EXPECT_EQ(Object(run.out)["name"].toString(), name);
}

// Every character is written in UTF-8 as QString::toUtf8 writes it, a lone
// half of a surrogate pair as '?', and pairs whole.
TEST(JsonStrings, CharactersAreWrittenAsToUtf8WritesThem)
{
    QString text;
    // Goes through each 16-bit unit from the space on, halves of surrogate pairs included. Rising
    // order puts 0xDBFF right before 0xDC00, and these two form a valid pair; the other halves in
    // this run stand alone.
    for (char32_t code = 0x20; code <= 0xffff; ++code) {
        // These three are escaped in JSON and would not match toUtf8; the characters below 0x20
        // are left out by the start of the loop.
        if (code != u'"' && code != u'\\' && code != 0xfeff)
            text += QChar(static_cast<char16_t>(code));
    }
    // Two whole pairs, then a first half cut off by a letter and a second half at the very end of
    // the text, where looking for a partner must not run past the end.
    text += QStringLiteral("😀\U0010FFFF") + QChar(0xd83d) + u'x' + QChar(0xde00);
    std::string json;
    AppendJsonString(json, text);
    EXPECT_EQ(QByteArray::fromStdString(json), '"' + text.toUtf8() + '"');
}

// --out takes what the command prints wherever that goes.
class OutOption : public testing::Test {
protected:
    // The day is fixed by --today, so two runs made at different moments can be compared byte for
    // byte.
    QStringList report(QStringList extra) const
    {
        return QStringList{"--name",  "АННА",       "--date",    "05.03.1980",
                           "--today", "14.12.2025", "--library", library.root()} +
               extra;
    }
    // What --out is expected to write: the report printed without it, passed through
    // SavedReportBytes. Comparing with the bare output would leave out that step.
    QByteArray savedReport() const
    {
        return zifarion::SavedReportBytes(QString::fromUtf8(RunWith(report({})).out));
    }
    FixtureLibrary library;
    QTemporaryDir dir;
};

TEST_F(OutOption, StandardStreamsAreWrittenAsTheyAreOpen)
{
    // Three names for standard output. There is no file here to be replaced, so the bytes have to
    // go into the stream that is already open.
    for (const char* name : {"-", "/dev/stdout", "/dev/fd/1"}) {
        SCOPED_TRACE(name);
        const Outcome run = RunWith(report({"--out", name}));
        EXPECT_EQ(run.status, kExitOk) << run.err.toStdString();
        EXPECT_EQ(run.out, savedReport());
    }
    // The report goes to the error stream, and standard output must stay empty: the text is moved,
    // not copied.
    const Outcome run = RunWith(report({"--out", "/dev/stderr"}));
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, savedReport());
}

TEST_F(OutOption, JsonAndBatchAreWrittenThere)
{
    const QString json = dir.filePath("one.json");
    const Outcome one = RunWith(kJson + QStringList{"--out", json});
    EXPECT_EQ(one.status, kExitOk);
    EXPECT_TRUE(one.out.isEmpty());
    // JSON lands in the file exactly as it would be printed, without the step that the text report
    // takes through SavedReportBytes.
    EXPECT_EQ(Contents(json), RunWith(kJson).out);

    const QString lines = dir.filePath("batch.json");
    const QByteArray input = "ИВАН;01.02.1990\nМАРИЯ;29.09.1999\n";
    const Outcome batch = RunWith(kBatch + QStringList{"--out", lines}, input);
    EXPECT_EQ(batch.status, kExitOk);
    EXPECT_TRUE(batch.out.isEmpty());
    EXPECT_EQ(Contents(lines), RunWith(kBatch, input).out);
}

TEST_F(OutOption, AFullDiskKeepsTheOldFile)
{
    const SmallDisk disk;
    // Where the small disk cannot be mounted, the test is skipped with the reason, not failed.
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString path = disk.filePath("report.txt");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // The old file has to be there, closed and complete, before the space is used up.
    disk.fill();
    const Outcome run = RunWith(report({"--out", path}));
    EXPECT_EQ(run.status, kExitLineFailed);
    EXPECT_EQ(QString::fromUtf8(run.err),
              QStringLiteral("Cannot write file \"%1\". %2.\n")
                  .arg(path, QString::fromLocal8Bit(std::strerror(ENOSPC))));
    // Writing into the old file directly would have emptied it before the lack of space was
    // noticed.
    EXPECT_EQ(Contents(path), "old");
}

// The text and the PDF never go to one place, where one would replace or
// follow the other.
TEST_F(OutOption, TheSamePlaceForTextAndPdfIsRefused)
{
    const QString file = dir.filePath("report");
    // The link leads to a file that does not exist yet, so the two places must be found equal
    // without either being there.
    ASSERT_TRUE(QFile::link(file, dir.filePath("link")));
    // Pairs that name one place differently: the same text, a path with a needless "/./", a link
    // and its target, and the standard streams by "-" and by their device names.
    const struct {
        QString out;
        QString pdf;
    } cases[] = {
        {file, file},
        {file, dir.path() + "/./report"},
        {dir.filePath("link"), file},
        {"-", "-"},
        {"-", "/dev/stdout"},
        {"/dev/stderr", "/dev/fd/2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.out + " " + c.pdf).toStdString());
        const Outcome run = RunWith(report({"--out", c.out, "--pdf", c.pdf}));
        EXPECT_EQ(run.status, kExitBadInput);
        EXPECT_EQ(run.err, "zifarion-report: --out and --pdf name the same file\n");
        EXPECT_TRUE(run.out.isEmpty());
        // The refusal comes before any writing, so neither output has been started.
        EXPECT_FALSE(QFileInfo::exists(file));
    }
}

TEST_F(OutOption, AFifoIsWrittenIntoAndStaysAFifo)
{
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    // Opening a FIFO waits until the other end is opened as well, so the reader needs its own
    // thread; in one thread the two opens would wait for each other.
    std::thread reader([&] { received = Contents(fifo); });
    const Outcome run = RunWith(report({"--out", fifo}));
    // The bytes may be looked at once the thread has ended: until then it could still be writing
    // to them.
    reader.join();
    EXPECT_EQ(run.status, kExitOk) << run.err.toStdString();
    EXPECT_EQ(received, savedReport());
    // Saving through a new file put in place of the old would leave an ordinary file here, and the
    // reader at the FIFO would get nothing.
    EXPECT_TRUE(QFileInfo(fifo).isSymLink() || !QFileInfo(fifo).isFile());
}

// The program itself, as a shell runs it: pipes and process substitution.
class RealProcess : public testing::Test {
protected:
    // bash is needed for process substitution and PIPESTATUS. With pipefail a pipeline reports a
    // failure of the program even when wc after it succeeds. The program's path travels in the
    // environment, so scripts need not quote it. The result holds standard output; a script that
    // wants messages too adds 2>&1.
    static QByteArray Shell(const QString& script, int* status = nullptr)
    {
        QProcess shell;
        shell.setProgram(QStringLiteral("bash"));
        shell.setArguments({"-c", "set -o pipefail; " + script});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("REPORT"), QStringLiteral(ZIFARION_REPORT_PROGRAM));
        shell.setProcessEnvironment(environment);
        shell.start();
        // An EXPECT and not an ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(shell.waitForFinished(60000));
        if (status)
            *status = shell.exitCode();
        return shell.readAllStandardOutput();
    }
};

TEST_F(RealProcess, PipedBatchesAreReadToTheirEnd)
{
    const QString lines = QStringLiteral("printf 'ИВАН;01.02.1990\\nМАРИЯ;29.09.1999\\n'");
    // Standard input by its device name and by "-", and a process substitution, which bash passes
    // as the path of a pipe. A pipe has no size to ask for beforehand, so it has to be read until
    // it ends.
    for (const QString& script : {
             lines + QStringLiteral(" | \"$REPORT\" --batch /dev/stdin --format json | wc -l"),
             lines + QStringLiteral(" | \"$REPORT\" --batch - --format json | wc -l"),
             QStringLiteral("\"$REPORT\" --batch <(%1) --format json | wc -l").arg(lines),
         }) {
        SCOPED_TRACE(script.toStdString());
        // Starts at a value no exit gives, so a status that was not filled in cannot pass for
        // success.
        int status = -1;
        EXPECT_EQ(Shell(script, &status).trimmed(), "2");
        EXPECT_EQ(status, 0);
    }
}

// Bytes that are not UTF-8 are refused, never calculated as replacement
// characters: in a name on the command line, and in a batch line.
TEST_F(RealProcess, WhatIsNotUtf8IsRefused)
{
    int status = -1;
    // bash turns each \x into one raw byte, which a QString argument could not carry. None of the
    // four is valid UTF-8, and the message shows one replacement character for each.
    EXPECT_EQ(Shell("\"$REPORT\" --name $'\\xc0\\xcd\\xcd\\xc0' --date 01.01.2000 2>&1", &status),
              "zifarion-report: the argument \"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\" "
              "is not UTF-8 text\n");
    EXPECT_EQ(status, kExitBadInput);
}

// A PDF is made in silence whatever the runtime folder, and makes none.
TEST_F(RealProcess, APdfNeedsNoRuntimeFolder)
{
    QTemporaryDir dir;
    FixtureLibrary library;
    const QString pdf = QStringLiteral("\"$REPORT\" --name АННА --date 05.03.1980 --library '%1' "
                                       "--pdf '%2/report.pdf' 2>&1")
                            .arg(library.root(), dir.path());
    // The variable is once missing and once names a folder that does not exist.
    for (const QString& environment :
         {QStringLiteral("env -u XDG_RUNTIME_DIR"),
          QStringLiteral("env XDG_RUNTIME_DIR='%1/missing'").arg(dir.path())}) {
        SCOPED_TRACE(environment.toStdString());
        int status = -1;
        EXPECT_EQ(Shell(environment + ' ' + pdf, &status), "");
        EXPECT_EQ(status, kExitOk);
        // The single entry shows both that the PDF was made and that the folder called missing was
        // not.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"report.pdf"});
        // Removed so that the second round cannot pass on the file of the first.
        QFile::remove(dir.filePath("report.pdf"));
    }
}

// Where no font has Cyrillic letters (fontconfig told of an empty folder),
// a PDF of empty boxes is refused and nothing is written.
TEST_F(RealProcess, APdfWithoutACyrillicFontIsRefused)
{
    QTemporaryDir dir;
    FixtureLibrary library;
    ASSERT_TRUE(QDir(dir.path()).mkdir("fonts"));
    QFile config(dir.filePath("fonts.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // The one font folder is empty, and the cache is kept in the test's own folder, so fonts known
    // to the user's cache play no part.
    config.write(QStringLiteral("<?xml version=\"1.0\"?><fontconfig><dir>%1/fonts</dir>"
                                "<cachedir>%1/cache</cachedir></fontconfig>")
                     .arg(dir.path())
                     .toUtf8());
    // Writes out what is buffered before the program reads the file.
    config.close();
    int status = -1;
    const QByteArray output =
        Shell(QStringLiteral("FONTCONFIG_FILE='%1' \"$REPORT\" --name АННА --date 05.03.1980 "
                             "--library '%2' --pdf '%3/report.pdf' 2>&1")
                  .arg(config.fileName(), library.root(), dir.path()),
              &status);
    EXPECT_TRUE(output.endsWith("no font with Cyrillic letters is installed.\n"))
        << output.toStdString();
    EXPECT_EQ(status, kExitLineFailed);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("report.pdf")));
}

TEST_F(RealProcess, HeadEndsTheOutputWithoutSuccess)
{
    // SIGPIPE ends the program as it ends any other; where it is ignored, the
    // program ends by itself, quietly and without success.
    const QString pipeline = QStringLiteral(
        "yes 'ИВАН;01.02.1990' 2>/dev/null | head -n 20000 | \"$REPORT\" --batch - --format json"
        " | head -n 1 > /dev/null; echo ${PIPESTATUS[2]}");
    // A shell reports death by a signal as 128 and its number, here 128 + 13 = 141.
    EXPECT_EQ(Shell(pipeline).trimmed(), QByteArray::number(128 + SIGPIPE));
    // Commands inherit an ignored signal from the shell, so the write now fails with an error that
    // the program has to notice itself.
    EXPECT_EQ(Shell("trap '' PIPE; " + pipeline).trimmed(), QByteArray::number(kExitLineFailed));
}

TEST_F(RealProcess, ADirectoryAsStandardInputEndsWithAnError)
{
    QTemporaryDir dir;
    int status = -1;
    // A reader that tried again after each failed read would run forever; timeout ends it after 10
    // seconds.
    const QByteArray output =
        Shell(QStringLiteral("timeout 10 \"$REPORT\" --batch - --format json < '%1' 2>&1")
                  .arg(dir.path()),
              &status);
    EXPECT_EQ(status, kExitLineFailed);
    EXPECT_TRUE(output.startsWith("zifarion-report: cannot read standard input: "));
}

} // namespace
