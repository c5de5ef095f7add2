#include "SmallDisk.h"

#include "core/Error.h"
#include "textlib/OutputFile.h"
#include "textlib/SavedReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace zifarion;

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The message of the Error that `save` throws, or "" when it succeeds.
template <typename Save> QString FailureOf(Save save)
{
    try {
        save();
    } catch (const Error& error) {
        return error.message();
    }
    return {};
}

// The permission bits, as the system keeps them.
mode_t Mode(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A full disk must neither empty the file being replaced nor pass for a
// success, whether the report fits in a write buffer or not, and whether the
// disk is full from the start or fills part-way, the first write taking only
// part of the bytes and the next failing.
TEST(SaveReportFile, AFullDiskLeavesTheOldFileAndSaysWhy)
{
    const struct {
        const char* name;
        qint64 spare;
        QList<qsizetype> sizes;
    } cases[] = {
        {"full from the start", 0, {100, 20000, 300000}},
        {"filling part-way", 16384, {20000, 300000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SmallDisk disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.why().toStdString();
        const QString path = disk.filePath(QStringLiteral("report.txt"));
        Write(path, "old\r\n");
        ASSERT_TRUE(disk.fill(c.spare));
        for (const qsizetype size : c.sizes) {
            SCOPED_TRACE(size);
            EXPECT_EQ(FailureOf([&] { SaveReportFile(path, QString(size, u'Ж')); }),
                      QStringLiteral("Cannot write file \"%1\". %2").arg(path, Reason(ENOSPC)));
            EXPECT_EQ(Contents(path), "old\r\n");
            EXPECT_EQ(QDir(disk.filePath({})).entryList(QDir::Files | QDir::Hidden),
                      QStringList({"filler", "report.txt"}));
        }
    }
}

struct Owner {
    uid_t user;
    gid_t group;
    mode_t mode;
    bool operator==(const Owner&) const = default;
};

Owner OwnerOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return {status.st_uid, status.st_gid, status.st_mode & 07777};
}

void PrintTo(const Owner& owner, std::ostream* out)
{
    *out << owner.user << ':' << owner.group << " mode " << std::oct << owner.mode << std::dec;
}

// A replaced file keeps what a safe save keeps: its mode bits, and its owner
// and group where the writer may set them (root may give them back).
TEST(SaveReportFile, KeepsTheModeOwnerAndGroupOfTheFileItReplaces)
{
    const uid_t self = geteuid();
    const gid_t group = getegid();
    const struct {
        const char* name;
        Owner owner;
        bool onlyRoot;
    } cases[] = {
        {"rw-r-----", {self, group, 0640}, false},
        {"read only", {self, group, 0444}, false},
        {"set-group-id", {self, group, 02755}, false},
        {"another owner", {65534, 65534, 0640}, true},
        {"another owner, set-group-id", {65534, 65534, 02750}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.onlyRoot && self != 0)
            continue;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.txt"));
        Write(path, "old");
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chown(name.constData(), c.owner.user, c.owner.group), 0);
        ASSERT_EQ(::chmod(name.constData(), c.owner.mode), 0);
        SaveReportFile(path, QStringLiteral("new"));
        EXPECT_EQ(Contents(path), "new\r\n");
        EXPECT_EQ(OwnerOf(path), c.owner);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"report.txt"}));
    }
}

// Changes the effective user for one test, so that root meets the
// permissions a person meets.
class EffectiveUser {
public:
    explicit EffectiveUser(uid_t user) : m_previous(geteuid()), m_changed(seteuid(user) == 0) {}
    ~EffectiveUser()
    {
        if (m_changed) {
            EXPECT_EQ(seteuid(m_previous), 0);
        }
    }

private:
    uid_t m_previous;
    bool m_changed;
};

// A file anyone may write, holding "old", in a folder where nothing new may be made.
void MakeWritableFileInReadOnlyFolder(const QTemporaryDir& dir, const QString& folder,
                                      const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    Write(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
}

// A file that may be written in a folder that may not: nothing can be made
// beside it, so it is written where it is.
TEST(SaveReportFile, WritesInPlaceWhereTheFolderIsReadOnly)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("shared"));
    const QString path = folder + QStringLiteral("/report.txt");
    const QByteArray folderName = QFile::encodeName(folder);
    ASSERT_NO_FATAL_FAILURE(MakeWritableFileInReadOnlyFolder(dir, folder, path));
    {
        // Root writes in any folder: the save runs as nobody.
        const EffectiveUser nobody(geteuid() == 0 ? 65534 : geteuid());
        EXPECT_NE(::faccessat(AT_FDCWD, folderName.constData(), W_OK, AT_EACCESS), 0);
        EXPECT_EQ(FailureOf([&] { SaveReportFile(path, QStringLiteral("new")); }), QString());
    }
    ::chmod(folderName.constData(), 0755);
    EXPECT_EQ(Contents(path), "new\r\n");
    EXPECT_EQ(Mode(path), 0666u);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"report.txt"}));
}

// Writers at once onto a file written in place each write a whole report:
// one waits for the other, and a shorter report leaves no tail of a longer one.
TEST(SaveReportFile, WritersAtOnceInPlaceLeaveOneWholeReport)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("shared"));
    const QString path = folder + QStringLiteral("/report.txt");
    const QByteArray folderName = QFile::encodeName(folder);
    ASSERT_NO_FATAL_FAILURE(MakeWritableFileInReadOnlyFolder(dir, folder, path));
    constexpr int kWriters = 8;
    QList<QByteArray> reports;
    for (int writer = 0; writer < kWriters; ++writer)
        reports << SavedReportBytes(QString((kWriters - writer) * 5000, QChar(u'А' + writer)));
    {
        const EffectiveUser nobody(geteuid() == 0 ? 65534 : geteuid());
        for (int round = 0; round < 20; ++round) {
            std::vector<std::thread> writers;
            std::atomic<int> failures = 0;
            for (int writer = 0; writer < kWriters; ++writer) {
                writers.emplace_back([&, writer] {
                    if (!FailureOf([&] { SaveReportBytes(path, reports[writer]); }).isEmpty())
                        ++failures;
                });
            }
            for (std::thread& writer : writers)
                writer.join();
            EXPECT_EQ(failures, 0);
            const QByteArray contents = Contents(path);
            EXPECT_TRUE(reports.contains(contents))
                << "round " << round << ": " << contents.size() << " bytes, starting "
                << contents.left(2).toHex().toStdString();
        }
    }
    ::chmod(folderName.constData(), 0755);
}

// What stands under the name decides: a link's file is replaced and the link
// stays; a loop of links is an error; a folder of reports follows no link and
// writes into nothing but regular files.
TEST(OutputFile, LinksAndWhatAFolderOfReportsRefuses)
{
    QTemporaryDir dir;
    const auto at = [&dir](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
    Write(at("file"), "old");
    ASSERT_EQ(::symlink("file", QFile::encodeName(at("link")).constData()), 0);
    ASSERT_EQ(::symlink("loop", QFile::encodeName(at("loop")).constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo")).constData(), 0600), 0);
    const auto save = [](const QString& path, OutputFile::Accepts accepts) {
        return FailureOf([&] {
            OutputFile file(path, accepts);
            file.write("new");
            file.commit();
        });
    };
    using enum OutputFile::Accepts;
    const QString created = QStringLiteral("Cannot create file \"%1\". %2");

    EXPECT_EQ(save(at("link"), StreamsWithoutWaiting), QString());
    EXPECT_TRUE(QFileInfo(at("link")).isSymLink());
    EXPECT_EQ(Contents(at("file")), "new");

    EXPECT_EQ(save(at("loop"), StreamsWaiting), created.arg(at("loop"), Reason(ELOOP)));
    EXPECT_TRUE(QFileInfo(at("loop")).isSymLink());

    Write(at("file"), "old");
    EXPECT_EQ(save(at("link"), RegularFilesOnly),
              created.arg(at("link"), "A symbolic link, which is not followed here"));
    EXPECT_EQ(Contents(at("file")), "old");
    EXPECT_EQ(save(at("fifo"), RegularFilesOnly), created.arg(at("fifo"), "Not a regular file"));
    EXPECT_EQ(save(at("new"), RegularFilesOnly), QString());
    EXPECT_EQ(Contents(at("new")), "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"fifo", "file", "link", "loop", "new"}));
}

// What is not a regular file is written into, never replaced by one, or
// refused; a window never waits for a FIFO's reader.
TEST(OutputFile, NeverReplacesWhatIsNotARegularFile)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));

    EXPECT_EQ(
        FailureOf([&] { SaveReportFile(fifo, QStringLiteral("x")); }),
        QStringLiteral("Cannot create file \"%1\". No program reads from this FIFO").arg(fifo));
    EXPECT_EQ(FailureOf([&] { SaveReportFile(folder, QStringLiteral("x")); }),
              QStringLiteral("Cannot create file \"%1\". %2").arg(folder, Reason(EISDIR)));

    // With a reader, the report goes through the FIFO.
    QByteArray received;
    std::thread reader([&] {
        const int handle = ::open(QFile::encodeName(fifo).constData(), O_RDONLY);
        char buffer[256];
        for (ssize_t count; (count = ::read(handle, buffer, sizeof buffer)) > 0;)
            received.append(buffer, count);
        ::close(handle);
    });
    OutputFile waiting(fifo, OutputFile::Accepts::StreamsWaiting);
    waiting.write("through\r\n");
    waiting.commit();
    reader.join();
    EXPECT_EQ(received, "through\r\n");

    // Device nodes only root can make: a second /dev/null and /dev/full.
    const QString null = dir.filePath(QStringLiteral("null"));
    const QString full = dir.filePath(QStringLiteral("full"));
    if (mknod(QFile::encodeName(null).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0 ||
        mknod(QFile::encodeName(full).constData(), S_IFCHR | 0600, makedev(1, 7)) != 0) {
        std::cout << "[ INFO     ] no device node rows: " << std::strerror(errno) << '\n';
    } else {
        EXPECT_EQ(FailureOf([&] { SaveReportFile(null, QStringLiteral("x")); }), QString());
        EXPECT_EQ(FailureOf([&] { SaveReportFile(full, QStringLiteral("x")); }),
                  QStringLiteral("Cannot write file \"%1\". %2").arg(full, Reason(ENOSPC)));
        const QString block = dir.filePath(QStringLiteral("block"));
        ASSERT_EQ(mknod(QFile::encodeName(block).constData(), S_IFBLK | 0600, makedev(240, 0)), 0);
        EXPECT_EQ(FailureOf([&] { SaveReportFile(block, QStringLiteral("x")); }),
                  QStringLiteral("Cannot create file \"%1\". Not a regular file, a FIFO or a "
                                 "terminal")
                      .arg(block));
    }
    for (const QFileInfo& entry :
         QDir(dir.path()).entryInfoList(QDir::System | QDir::AllEntries | QDir::NoDotAndDotDot)) {
        SCOPED_TRACE(entry.fileName().toStdString());
        EXPECT_FALSE(entry.isFile());
    }
}

TEST(SaveReportFile, WritesExactlyTheNameItIsGiven)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Téléchargements"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Zoë 😀.txt");
    SaveReportFile(path, QStringLiteral("отчёт"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({QStringLiteral("Zoë 😀.txt")}));
    EXPECT_EQ(Contents(path), "\xee\xf2\xf7\xb8\xf2\r\n");
}

} // namespace
