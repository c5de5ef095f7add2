#include "RegisterFile.h"

#include "RegisterError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zifarion {

namespace {
constexpr char kSqliteHeader[] = "SQLite format 3"; // and its terminating zero
constexpr qsizetype kSqliteHeaderSize = sizeof kSqliteHeader;

// The journal files SQLite keeps beside a database in WAL mode.
const QStringList kJournalSuffixes = {QStringLiteral("-wal"), QStringLiteral("-shm"),
                                      QStringLiteral("-journal")};
} // namespace

// zifarion-report has a name of its own; the data folder is the window
// program's, so both find one register.
QString DefaultRegisterPath()
{
    const QString ownName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Zifarion"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(ownName);
    return QDir(folder).filePath(QStringLiteral("people.sqlite"));
}

bool RefusesWriting(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() &&
           (!info.isWritable() || !info.permissions().testFlag(QFileDevice::WriteOwner));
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
