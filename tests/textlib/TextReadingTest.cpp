#include "textlib/TextReading.h"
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
#include <string_view>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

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
        {"UTF-8 mark", "\xef\xbb\xbf\xd0\x96\xd1\x83\xd0\xba\r\n", Text(u"Жук\r\n"),
         Text(u"п»їР–СѓРє\r\n")},
        {"UTF-8 mark twice", "\xef\xbb\xbf\xef\xbb\xbfz", Text(u"\ufeffz"), Text(u"п»їп»їz\r\n")},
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
    QDir().mkpath(pathOf(QStringLiteral("folder.txt")));
    const WorkingDirectory inside(m_dir.path());
    const QString here = QDir::currentPath();

    struct Case {
        const char* name;
        QString path;  // as the read is given it, relative to the temporary folder
        int error;     // the system's reason in whole-file loading
        int code;      // the code of line reading
        QString lines; // the message of line reading
    };
    std::vector<Case> cases = {
        {"missing file", QStringLiteral("./missing.txt"), ENOENT, 2,
         QStringLiteral("File not found")},
        {"missing folder", QStringLiteral("no/such/folder/x.txt"), ENOENT, 3,
         QStringLiteral("Invalid file name - no/such/folder/x.txt")},
        {"file used as a folder", QStringLiteral("present.txt/x.txt"), ENOTDIR, 3,
         QStringLiteral("Invalid file name - present.txt/x.txt")},
        {"folder in place of a file", QStringLiteral("folder.txt"), EISDIR, 5,
         QStringLiteral("File access denied")},
    };
    // Permissions do not stop root from reading.
    if (geteuid() != 0) {
        cases.push_back({"unreadable file", QStringLiteral("locked.txt"), EACCES, 5,
                         QStringLiteral("File access denied")});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString absolute = QDir::cleanPath(here + u'/' + c.path);
        MemoText memo;
        memo.setText(QStringLiteral("kept\r\n"));
        QSignalSpy changes(&memo, &MemoText::changed);
        try {
            LoadWholeText(memo, c.path);
            ADD_FAILURE() << "whole-file loading did not fail";
        } catch (const FileOpenError& error) {
            const QString reason = QString::fromLocal8Bit(std::strerror(c.error));
            EXPECT_EQ(error.message(),
                      QStringLiteral("Cannot open file \"%1\". %2").arg(absolute, reason));
            EXPECT_FALSE(error.message().endsWith(u'.'));
        }
        try {
            AppendTextLines(memo, c.path);
            ADD_FAILURE() << "line reading did not fail";
        } catch (const InOutError& error) {
            EXPECT_EQ(error.code(), c.code);
            EXPECT_EQ(error.message(), c.lines);
        }
        EXPECT_EQ(memo.text(), QStringLiteral("kept\r\n"));
        EXPECT_EQ(changes.count(), 0);
    }
}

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
    int code = 0;
    QString message;
    try {
        AppendTextLines(memo, path);
    } catch (const InOutError& error) {
        code = error.code();
        message = error.message();
    }
    for (const int fd : taken)
        close(fd);
    setrlimit(RLIMIT_NOFILE, &saved);

    ASSERT_EQ(dupError, EMFILE);
    EXPECT_EQ(code, 4);
    EXPECT_EQ(message, QStringLiteral("Too many open files"));
    EXPECT_TRUE(memo.isEmpty());
}

TEST(InOutError, OtherCodesAreShownAsNumbers)
{
    EXPECT_EQ(InOutError(32, QStringLiteral("a.txt")).message(), QStringLiteral("I/O error 32"));
    EXPECT_EQ(InOutError(32, QStringLiteral("a.txt")).code(), 32);
}

TEST_F(TextReading, LibraryRootIsChosenAtEachRead)
{
    const LibraryFile file{QStringLiteral("PlanV/Mental/"), QStringLiteral("Mentel"),
                           QStringLiteral("0")};
    EXPECT_EQ(TextLibrary(QStringLiteral("/lib")).pathOf(file),
              QStringLiteral("/lib/PlanV/Mental/Mentel(0).txt"));
    EXPECT_EQ(TextLibrary(QStringLiteral("/lib/")).pathOf(file),
              QStringLiteral("/lib/PlanV/Mental/Mentel(0).txt"));

    const QString installed = TextLibrary::installedRoot();
    EXPECT_EQ(installed, QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                         QStringLiteral("/../share/zifarion/Interpritation")) +
                             u'/');

    QDir().mkpath(pathOf(QStringLiteral("work")));
    const WorkingDirectory inside(pathOf(QStringLiteral("work")));
    const TextLibrary library;
    const QString working = QStringLiteral("../Zifarion/Interpritation/PlanV/Mental/Mentel(0).txt");

    // Neither folder: the read fails naming the usual place.
    if (!QDir(installed).exists()) {
        EXPECT_EQ(library.pathOf(file), working);
        MemoText memo;
        try {
            LoadWholeText(memo, library.pathOf(file));
            ADD_FAILURE() << "loading did not fail";
        } catch (const FileOpenError& error) {
            const QString absolute = QDir::cleanPath(QDir::currentPath() + u'/' + working);
            EXPECT_TRUE(error.message().startsWith(
                QStringLiteral("Cannot open file \"%1\". ").arg(absolute)))
                << error.message().toStdString();
        }
    } else {
        EXPECT_EQ(library.pathOf(file), installed + file.relativePath());
    }

    // The folder beside the working directory wins as soon as it is there.
    write(QStringLiteral("Zifarion/Interpritation/PlanV/Mental/Mentel(0).txt"), "mental\r\n");
    EXPECT_EQ(library.pathOf(file), working);
    MemoText memo;
    AppendTextLines(memo, library.pathOf(file));
    EXPECT_EQ(memo.text(), QStringLiteral("mental\r\n"));
}

} // namespace
