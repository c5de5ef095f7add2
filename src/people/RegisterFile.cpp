#include "RegisterFile.h"

#include "RegisterError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace zifarion {

namespace {
constexpr char kSqliteHeader[] = "SQLite format 3"; // and its terminating zero
constexpr qsizetype kSqliteHeaderSize = sizeof kSqliteHeader;

// The journal files SQLite keeps beside a database in WAL mode.
const QStringList kJournalSuffixes = {QStringLiteral("-wal"), QStringLiteral("-shm"),
                                      QStringLiteral("-journal")};

// The system's reason why `path` cannot be reached; empty when it can, or
// when nothing is there yet.
QString ReasonItCannotBeReached(const QString& path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return QString();
#else
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 || errno == ENOENT)
        return QString();
    return QString::fromLocal8Bit(std::strerror(errno));
#endif
}
} // namespace

// zifarion-report has a name of its own; the data folder is the window
// program's, so both find one register.
QString DefaultRegisterPath()
{
#ifdef Q_OS_WIN
    const QString ownName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Zifarion"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(ownName);
    return QDir(folder).filePath(QStringLiteral("people.sqlite"));
#else
    // As the XDG rules say: XDG_DATA_HOME when it is an absolute path, else
    // ~/.local/share. Without a home there is no place for it.
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QString home = qEnvironmentVariable("HOME");
    QString folder;
    if (QDir::isAbsolutePath(data))
        folder = data;
    else if (QDir::isAbsolutePath(home))
        folder = QDir(home).filePath(QStringLiteral(".local/share"));
    else
        return QString();
    return QDir(folder).filePath(QStringLiteral("Zifarion/people.sqlite"));
#endif
}

QString FileNamed(const QString& given)
{
    return given.startsWith(u':') ? QStringLiteral("./") + given : given;
}

bool RefusesWriting(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() &&
           (!info.isWritable() || !info.permissions().testFlag(QFileDevice::WriteOwner));
}

void CheckRegisterFile(const QString& path)
{
    if (path.isEmpty())
        throw RegisterError(RegisterError::Kind::CannotOpen, path,
                            QStringLiteral("no file is named"));
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw RegisterError(RegisterError::Kind::CannotOpen, path,
                            QStringLiteral("not a regular file"));
    // SQLite would say only "unable to open database file" for a loop of
    // links, a name too long or a folder that may not be entered.
    if (const QString reason = ReasonItCannotBeReached(path); !reason.isEmpty())
        throw RegisterError(RegisterError::Kind::CannotOpen, path, reason);
    for (const QString& journal : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo(path + journal).isSymLink())
            throw RegisterError(RegisterError::Kind::CannotOpen, path,
                                QStringLiteral("its journal \"%1\" is a link; the register is "
                                               "never opened through one")
                                    .arg(info.fileName() + journal));
    }
    if (info.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw RegisterError(RegisterError::Kind::CannotOpen, path, file.errorString());
    }
    if (info.exists() && !LooksLikeSqlite(path))
        throw RegisterError(RegisterError::Kind::NotARegister, path,
                            QStringLiteral("not an SQLite database"));
    if (!info.exists() && !QDir().mkpath(info.absolutePath()))
        throw RegisterError(
            RegisterError::Kind::CannotOpen, path,
            QStringLiteral("cannot make the folder \"%1\"").arg(info.absolutePath()));
}

bool NothingThere(const QString& path)
{
#ifdef Q_OS_WIN
    return !QFileInfo::exists(path);
#else
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) != 0 && errno == ENOENT;
#endif
}

bool JournalHoldsChanges(const QString& path)
{
    const QFileInfo journal(path + QStringLiteral("-wal"));
    return journal.exists() && (!journal.isFile() || journal.size() > 0);
}

bool LooksLikeSqlite(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(kSqliteHeaderSize);
    return start.isEmpty() || start == QByteArray(kSqliteHeader, kSqliteHeaderSize);
}

QString MoveAside(const QString& path, const QDateTime& now)
{
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral("-damaged-") +
                                             now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString target = stem + suffix;
    for (int copy = 2; QFileInfo::exists(target); ++copy)
        target = stem + QStringLiteral("-%1").arg(copy) + suffix;
    // The journals go first: one left behind would be read into the new register.
    const auto rename = [&path](const QString& from, const QString& to) {
        QFile file(from);
        if (!file.rename(to))
            throw RegisterError(RegisterError::Kind::CannotWrite, path, file.errorString());
    };
    for (const QString& journal : kJournalSuffixes) {
        if (QFileInfo::exists(path + journal))
            rename(path + journal, target + journal);
    }
    rename(path, target);
    return target;
}

} // namespace zifarion
