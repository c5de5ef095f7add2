#include "SmallDisk.h"

#include "core/Error.h"
#include "textlib/OutputFile.h"
#include "textlib/SavedReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <thread>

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
// success, whether the report fits in a write buffer or not.
TEST(SaveReportFile, AFullDiskLeavesTheOldFileAndSaysWhy)
{
    const SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString path = disk.filePath(QStringLiteral("report.txt"));
    Write(path, "old\r\n");
    disk.fill();

    for (const qsizetype size : {qsizetype(100), qsizetype(20000), qsizetype(300000)}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(FailureOf([&] { SaveReportFile(path, QString(size, u'Ж')); }),
                  QStringLiteral("Cannot write file \"%1\". %2").arg(path, Reason(ENOSPC)));
        EXPECT_EQ(Contents(path), "old\r\n");
        EXPECT_EQ(QDir(disk.filePath({})).entryList(QDir::Files),
                  QStringList({"filler", "report.txt"}));
    }
}

TEST(SaveReportFile, KeepsThePermissionsOfTheFileItReplaces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.txt"));
    Write(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    SaveReportFile(path, QStringLiteral("new"));
    EXPECT_EQ(Contents(path), "new\r\n");
    EXPECT_EQ(Mode(path), 0640u);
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

// A file that may be written in a folder that may not: nothing can be made
// beside it, so it is written where it is.
TEST(SaveReportFile, WritesInPlaceWhereTheFolderIsReadOnly)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/report.txt");
    Write(path, "old");
    const QByteArray folderName = QFile::encodeName(folder);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(folderName.constData(), 0555), 0);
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
    OutputFile waiting(fifo, OutputFile::FifoWithoutReader::Wait);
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
