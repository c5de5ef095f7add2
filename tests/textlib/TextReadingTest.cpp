#include "textlib/TextReading.h"
#include "QtPrinters.h"
#include "core/AnsiCodec.h"
#include "textlib/InputFile.h"
#include "textlib/MemoText.h"
#include "textlib/TextLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <random>
#include <string_view>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

using namespace zifarion;
using namespace std::literals;

namespace {

QByteArray Bytes(std::string_view bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString Text(std::u16string_view text)
{
    return QStringView(text).toString();
}

// A memo text as one line per row, so that a failure shows where the breaks are.
QString Shown(const QString& text)
{
    QString shown = text;
    return shown.replace(u'\r', QStringLiteral("<CR>")).replace(u'\n', QStringLiteral("<LF>\n"));
}

// Changes the working directory for one test and goes back afterwards.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const QString& path) : m_previous(QDir::currentPath())
    {
        EXPECT_TRUE(QDir::setCurrent(path)) << path.toStdString();
    }
    ~WorkingDirectory() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// While one lives, with `drop` set, root's reads meet permissions as anyone
// else's do: the effective user is "nobody" until it ends.
class AsAnyoneElse {
public:
    explicit AsAnyoneElse([[maybe_unused]] bool drop)
    {
#ifdef Q_OS_UNIX
        if (drop && geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            EXPECT_EQ(seteuid(kNobody), 0) << std::strerror(errno);
            m_dropped = true;
        }
#endif
    }
    ~AsAnyoneElse()
    {
#ifdef Q_OS_UNIX
        if (m_dropped) {
            EXPECT_EQ(seteuid(0), 0) << std::strerror(errno);
        }
#endif
    }
    AsAnyoneElse(const AsAnyoneElse&) = delete;
    AsAnyoneElse& operator=(const AsAnyoneElse&) = delete;

private:
    bool m_dropped = false;
};

class TextReading : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString pathOf(const QString& name) const { return m_dir.filePath(name); }

    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = pathOf(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }

    QTemporaryDir m_dir;
};

struct ReadCase {
    const char* name;
    QByteArray bytes;
    QString whole; // the memo text after whole-file loading
    QString lines; // the memo text after line reading into an empty memo
};

std::vector<ReadCase> ReadCases()
{
    const QByteArray x(4095, 'x');
    const QByteArray y(10000, 'y');
    return {
        {"CR LF without a final break", "a\r\nb", Text(u"a\r\nb"), Text(u"a\r\nb\r\n")},
        {"LF only", "a\nb\n", Text(u"a\r\nb\r\n"), Text(u"a\r\nb\r\n")},
        {"lone CR", "a\rb\r\n", Text(u"a\r\nb\r\n"), Text(u"ab\r\n")},
        {"LF CR", "a\n\rb", Text(u"a\r\n\r\nb"), Text(u"a\r\nb\r\n")},
        {"CR at the end", "a\r", Text(u"a\r\n"), Text(u"a\r\n")},
        // A text saved as UTF-8, with or without a mark, is read as UTF-8.
        {"UTF-8 mark", "\xef\xbb\xbf\xd0\x96\xd1\x83\xd0\xba\r\n", Text(u"Жук\r\n"),
         Text(u"Жук\r\n")},
        {"UTF-8 mark twice", "\xef\xbb\xbf\xef\xbb\xbfz", Text(u"\ufeffz"), Text(u"\ufeffz\r\n")},
        {"UTF-8 without a mark",
         "\xd0\xa7\xd0\x98\xd0\xa1\xd0\x9b\xd0\x9e \xf0\x9f\x98\x80\n\xd1\x91",
         Text(u"ЧИСЛО 😀\r\nё"), Text(u"ЧИСЛО 😀\r\nё\r\n")},
        // Line reading judges the text before byte 26, whole-file loading all of it.
        {"UTF-8 up to byte 26", "\xd0\x96\r\n\032\xc0", Text(u"Р–\r\n\032А"), Text(u"Ж\r\n")},
        {"UTF-8 mark, then bytes that are not", "\xef\xbb\xbf\xc0z", Text(u"\ufffdz"),
         Text(u"\ufffdz\r\n")},
        {"UTF-16 LE mark", Bytes("\xff\xfez\0\n\0\x16\x04"sv), Text(u"z\r\nЖ"),
         Text(u"яюz\0\r\n\0\x16\x04\r\n"sv)},
        {"UTF-16 BE mark", Bytes("\xfe\xff\0z\0\r\0\n\x04\x16"sv), Text(u"z\r\nЖ"),
         Text(u"юя\0z\0\0\r\n\x04\x16\r\n"sv)},
        // \032 is byte 26.
        {"byte 26 in a line", "a\032b\r\nc", Text(u"a\032b\r\nc"), Text(u"a\r\n")},
        {"byte 26 after a break", "a\r\n\032b", Text(u"a\r\n\032b"), Text(u"a\r\n")},
        {"byte 26 alone", "\032", Text(u"\032"), {}},
        {"empty file", {}, {}, {}},
        {"empty line between paragraphs", "a\r\n\r\nb\r\n", Text(u"a\r\n\r\nb\r\n"),
         Text(u"a\r\n\r\nb\r\n")},
        {"Windows-1251", "\xc0\xe1\xe2\r\n\xa8\xb8\x97\xb9", Text(u"Абв\r\nЁё—№"),
         Text(u"Абв\r\nЁё—№\r\n")},
        // Two Windows-1251 characters that happen to form valid UTF-8 (Р and
        // the byte of Ј) in a text that is not UTF-8 as a whole.
        {"Windows-1251 with a valid UTF-8 pair", "\xd0\xa3 \xc0\xe1", Text(u"РЈ Аб"),
         Text(u"РЈ Аб\r\n")},
        // The first break straddles the end of the reading buffer.
        {"lines longer than the buffer", x + "\r\n" + y + "\n" + "z",
         QString::fromLatin1(x + "\r\n" + y + "\r\nz"),
         QString::fromLatin1(x + "\r\n" + y + "\r\nz\r\n")},
    };
}

TEST_F(TextReading, BothModesReadTheEdgeCasesAsDocumented)
{
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.name);
        const QString path = write(QStringLiteral("case.txt"), c.bytes);

        MemoText whole;
        QSignalSpy wholeChanges(&whole, &MemoText::changed);
        LoadWholeText(whole, path);
        EXPECT_EQ(Shown(whole.text()), Shown(c.whole));
        EXPECT_EQ(wholeChanges.count(), c.whole.isEmpty() ? 0 : 1);

        MemoText lines;
        QSignalSpy lineChanges(&lines, &MemoText::changed);
        AppendTextLines(lines, path);
        EXPECT_EQ(Shown(lines.text()), Shown(c.lines));
        EXPECT_EQ(lineChanges.count(), c.lines.count(u'\n'));
    }
}

// Line reading as the rules say it, one byte at a time: LF ends a line, CR
// is dropped, byte 26 ends the file, and a begun line is kept at the end.
QString LinesByteByByte(const QByteArray& bytes)
{
    MemoText memo;
    QByteArray line;
    bool begun = false;
    for (const char byte : bytes) {
        if (byte == '\032')
            break;
        begun = true;
        if (byte == '\n') {
            memo.appendLine(FromAnsi(line));
            line.clear();
            begun = false;
        } else if (byte != '\r') {
            line += byte;
        }
    }
    if (begun)
        memo.appendLine(FromAnsi(line));
    return memo.text();
}

TEST_F(TextReading, LineReadingAgreesWithAByteByByteReadingOnRandomFiles)
{
    // Few kinds of bytes, so that breaks, CRs and byte 26 meet each other and
    // the ends of the reading buffer in every way.
    const char kinds[] = {'a', '\xc0', '\r', '\n', '\r', '\n', '\032'};
    std::mt19937 random(26);
    for (int file = 0; file < 300; ++file) {
        QByteArray bytes(std::uniform_int_distribution<int>(0, 9000)(random), '\0');
        const int kindCount = file % 10 == 0 ? 7 : 6; // byte 26 in one file of ten
        for (char& byte : bytes)
            byte = kinds[std::uniform_int_distribution<int>(0, kindCount - 1)(random)];
        const QString path = write(QStringLiteral("random.txt"), bytes);
        MemoText memo;
        AppendTextLines(memo, path);
        ASSERT_EQ(memo.text(), LinesByteByByte(bytes)) << "file " << file;
    }
}

TEST_F(TextReading, WholeLoadingReplacesAndLineReadingAppends)
{
    const QString path = write(QStringLiteral("two.txt"), "a\r\nb");

    MemoText whole;
    whole.setText(QStringLiteral("old\r\n"));
    QSignalSpy wholeChanges(&whole, &MemoText::changed);
    LoadWholeText(whole, path);
    EXPECT_EQ(whole.text(), QStringLiteral("a\r\nb"));
    // Loading the same text again leaves the memo untouched.
    LoadWholeText(whole, path);
    EXPECT_EQ(wholeChanges.count(), 1);

    MemoText lines;
    lines.setText(QStringLiteral("old"));
    QSignalSpy lineChanges(&lines, &MemoText::changed);
    AppendTextLines(lines, path);
    AppendTextLines(lines, path);
    EXPECT_EQ(Shown(lines.text()), Shown(QStringLiteral("old\r\na\r\nb\r\na\r\nb\r\n")));
    EXPECT_EQ(lineChanges.count(), 4);
}

TEST_F(TextReading, FailuresNameTheFileAndTheReasonAndLeaveTheMemo)
{
    write(QStringLiteral("present.txt"), "a");
    write(QStringLiteral("locked.txt"), "a");
    QFile::setPermissions(pathOf(QStringLiteral("locked.txt")), QFileDevice::Permissions());
    // Anyone may look into the folder, so only the file itself is locked.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ExeOther);
    QDir().mkpath(pathOf(QStringLiteral("folder.txt")));
    const WorkingDirectory inside(m_dir.path());
    const QString here = QDir::currentPath();
    const auto systemText = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };

    struct Case {
        const char* name;
        QString path;  // as the read is given it, relative to the temporary folder
        QString whole; // the reason in the message of whole-file loading
        QString lines; // the message of line reading
    };
    std::vector<Case> cases = {
        {"missing file", QStringLiteral("./missing.txt"), systemText(ENOENT),
         QStringLiteral("File not found")},
        {"missing folder", QStringLiteral("no/such/folder/x.txt"), systemText(ENOENT),
         QStringLiteral("Invalid file name - no/such/folder/x.txt")},
        {"file used as a folder", QStringLiteral("present.txt/x.txt"), systemText(ENOTDIR),
         QStringLiteral("Invalid file name - present.txt/x.txt")},
        {"folder in place of a file", QStringLiteral("folder.txt"), systemText(EISDIR),
         QStringLiteral("File access denied")},
    };
#ifdef Q_OS_UNIX
    // Windows has no such permissions; root reads the file as another user would.
    cases.push_back({"unreadable file", QStringLiteral("locked.txt"), systemText(EACCES),
                     QStringLiteral("File access denied")});
#endif

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AsAnyoneElse unprivileged(c.path == QStringLiteral("locked.txt"));
        const QString absolute = QDir::cleanPath(here + u'/' + c.path);
        MemoText memo;
        memo.setText(QStringLiteral("kept\r\n"));
        QSignalSpy changes(&memo, &MemoText::changed);
        try {
            LoadWholeText(memo, c.path);
            ADD_FAILURE() << "whole-file loading did not fail";
        } catch (const FileOpenError& error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("Cannot open file \"%1\". %2").arg(absolute, c.whole));
            EXPECT_FALSE(error.message().endsWith(u'.'));
        }
        try {
            AppendTextLines(memo, c.path);
            ADD_FAILURE() << "line reading did not fail";
        } catch (const InOutError& error) {
            EXPECT_EQ(error.message(), c.lines);
        }
        EXPECT_EQ(memo.text(), QStringLiteral("kept\r\n"));
        EXPECT_EQ(changes.count(), 0);
    }
}

// Files that would hold the program forever or fill its memory are refused by
// both reads, without waiting, in the file-open error's words.
TEST_F(TextReading, OnlyRegularFilesOfSensibleSizeAreRead)
{
    // Sparse, so it costs no disk: one byte more than a library file may hold.
    const QString huge = write(QStringLiteral("huge.txt"), {});
    ASSERT_TRUE(QFile::resize(huge, kLargestLibraryFile + 1));
    const QString largest = write(QStringLiteral("largest.txt"), {});
    ASSERT_TRUE(QFile::resize(largest, kLargestLibraryFile));

    struct Case {
        const char* name;
        QString path;
        QString reason;
    };
    std::vector<Case> cases = {
        {"a byte over 16 MB", huge, QStringLiteral("File too large: more than 16 MB")},
    };
#ifdef Q_OS_UNIX
    const QString fifo = pathOf(QStringLiteral("fifo.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0) << std::strerror(errno);
    cases.push_back({"FIFO without a writer", fifo, QStringLiteral("Not a regular file")});
    const QString zeros = pathOf(QStringLiteral("zeros.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeros));
    cases.push_back({"link to /dev/zero", zeros, QStringLiteral("Not a regular file")});
    // Only root may make device nodes; this one is a second /dev/null.
    const QString device = pathOf(QStringLiteral("device.txt"));
    if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        cases.push_back({"character device", device, QStringLiteral("Not a regular file")});
    else
        std::cout << "[ INFO     ] no device node row: " << std::strerror(errno) << '\n';
#endif

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString message = QStringLiteral("Cannot open file \"%1\". %2").arg(c.path, c.reason);
        MemoText memo;
        try {
            LoadWholeText(memo, c.path);
            ADD_FAILURE() << "whole-file loading did not fail";
        } catch (const FileOpenError& error) {
            EXPECT_EQ(error.message(), message);
        }
        try {
            AppendTextLines(memo, c.path);
            ADD_FAILURE() << "line reading did not fail";
        } catch (const FileOpenError& error) {
            EXPECT_EQ(error.message(), message);
        }
        EXPECT_TRUE(memo.isEmpty());
    }

    // The limit itself is still read.
    MemoText memo;
    LoadWholeText(memo, largest);
    EXPECT_EQ(memo.text().size(), kLargestLibraryFile);
}

// The kernel answers a read of the unmapped first page of a process's own
// memory with EIO, a real read error that no permission or name explains.
TEST_F(TextReading, AReadErrorIsShownWithTheSystemsNumber)
{
    const QString memory = QStringLiteral("/proc/self/mem");
    if (!QFileInfo::exists(memory))
        GTEST_SKIP() << "no " << memory.toStdString() << " to give a read error";
    MemoText memo;
    memo.setText(QStringLiteral("kept\r\n"));
    try {
        AppendTextLines(memo, memory);
        ADD_FAILURE() << "line reading did not fail";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("I/O error %1").arg(EIO));
    }
    try {
        LoadWholeText(memo, memory);
        ADD_FAILURE() << "whole-file loading did not fail";
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Cannot read file \"%1\". %2")
                                       .arg(memory, QString::fromLocal8Bit(std::strerror(EIO))));
    }
    EXPECT_EQ(memo.text(), QStringLiteral("kept\r\n"));
}

TEST_F(TextReading, LineReadingNamesTheSystemsErrors)
{
    const QString inFolder = pathOf(QStringLiteral("a.txt"));
    const QString inNoFolder = pathOf(QStringLiteral("none/a.txt"));
    const struct {
        int error;
        QString path;
        QString message;
    } cases[] = {
        {ENOENT, inFolder, QStringLiteral("File not found")},
        {ENOENT, inNoFolder, QStringLiteral("Invalid file name - ") + inNoFolder},
        {ENOTDIR, inFolder, QStringLiteral("Invalid file name - ") + inFolder},
        {ENAMETOOLONG, inFolder, QStringLiteral("Invalid file name - ") + inFolder},
        {ELOOP, inFolder, QStringLiteral("Invalid file name - ") + inFolder},
        {EMFILE, inFolder, QStringLiteral("Too many open files")},
        {ENFILE, inFolder, QStringLiteral("Too many open files")},
        {EACCES, inFolder, QStringLiteral("File access denied")},
        {EPERM, inFolder, QStringLiteral("File access denied")},
        {EISDIR, inFolder, QStringLiteral("File access denied")},
        {EIO, inFolder, QStringLiteral("I/O error %1").arg(EIO)},
        {ENOSPC, inFolder, QStringLiteral("I/O error %1").arg(ENOSPC)},
#ifdef ESTALE
        {ESTALE, inFolder, QStringLiteral("I/O error %1").arg(ESTALE)},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::strerror(c.error));
        EXPECT_EQ(InOutError(c.error, c.path).message(), c.message);
    }
}

#ifdef Q_OS_UNIX
// The limit on open files is lowered for the test, which only a POSIX system lets it do.
TEST_F(TextReading, LineReadingReportsTooManyOpenFiles)
{
    const QString path = write(QStringLiteral("a.txt"), "a");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> taken;
    QFile null(QStringLiteral("/dev/null"));
    ASSERT_TRUE(null.open(QIODevice::ReadOnly));
    for (int fd; (fd = dup(null.handle())) >= 0;)
        taken.push_back(fd);
    const int dupError = errno;

    MemoText memo;
    QString message;
    try {
        AppendTextLines(memo, path);
    } catch (const InOutError& error) {
        message = error.message();
    }
    for (const int fd : taken)
        close(fd);
    setrlimit(RLIMIT_NOFILE, &saved);

    ASSERT_EQ(dupError, EMFILE);
    EXPECT_EQ(message, QStringLiteral("Too many open files"));
    EXPECT_TRUE(memo.isEmpty());
}
#endif

TEST_F(TextReading, LibraryRootIsChosenAtEachRead)
{
    const LibraryFile file{QStringLiteral("PlanV/Mental/"), QStringLiteral("Mentel"),
                           QStringLiteral("0")};
    EXPECT_EQ(TextLibrary(QStringLiteral("/lib")).pathOf(file),
              QStringLiteral("/lib/PlanV/Mental/Mentel(0).txt"));
    EXPECT_EQ(TextLibrary(QStringLiteral("/lib/")).pathOf(file),
              QStringLiteral("/lib/PlanV/Mental/Mentel(0).txt"));

    EXPECT_EQ(TextLibrary::installedRoot(),
              QDir::cleanPath(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../share/zifarion/Interpritation")) +
                  u'/');

    QDir().mkpath(pathOf(QStringLiteral("work")));
    const WorkingDirectory inside(pathOf(QStringLiteral("work")));
    const QString installed = pathOf(QStringLiteral("share/zifarion/Interpritation/"));
    const TextLibrary library = TextLibrary::WithInstalledCopyAt(installed);
    const QString working = QStringLiteral("../Zifarion/Interpritation/PlanV/Mental/Mentel(0).txt");

    // Neither folder: the read fails naming the usual place.
    EXPECT_EQ(library.pathOf(file), working);
    try {
        MemoText memo;
        LoadWholeText(memo, library.pathOf(file));
        ADD_FAILURE() << "loading did not fail";
    } catch (const FileOpenError& error) {
        const QString absolute = QDir::cleanPath(QDir::currentPath() + u'/' + working);
        EXPECT_TRUE(
            error.message().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(absolute)))
            << error.message().toStdString();
    }

    // Only the installed copy: it is read.
    write(QStringLiteral("share/zifarion/Interpritation/PlanV/Mental/Mentel(0).txt"),
          "installed\r\n");
    EXPECT_EQ(library.pathOf(file), installed + file.relativePath());
    MemoText fromInstalled;
    AppendTextLines(fromInstalled, library.pathOf(file));
    EXPECT_EQ(fromInstalled.text(), QStringLiteral("installed\r\n"));

    // The folder beside the working directory wins as soon as it is there.
    write(QStringLiteral("Zifarion/Interpritation/PlanV/Mental/Mentel(0).txt"), "mental\r\n");
    EXPECT_EQ(library.pathOf(file), working);
    MemoText memo;
    AppendTextLines(memo, library.pathOf(file));
    EXPECT_EQ(memo.text(), QStringLiteral("mental\r\n"));
}

} // namespace
