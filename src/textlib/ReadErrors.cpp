/*
 * Builds the messages of the two read exceptions. FileOpenError puts the absolute path before a
 * ready reason. InOutError picks its wording from the system error number, and looks at the disk
 * only to tell a missing file from a missing folder.
 */
#include "ReadErrors.h"

#include "ErrorText.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace zifarion {

namespace {
QString InOutMessage(int systemError, const QString& path)
{
    switch (systemError) {
    case ENOENT:
        // The same number stands for a missing file and a missing folder.
        if (QFileInfo(path).absoluteDir().exists())
            return QStringLiteral("File not found");
        return QStringLiteral("Invalid file name - %1").arg(path);
    // Faults in the path itself, such as a file standing where a folder is needed, read like a
    // missing folder.
    case ENOTDIR:
    case ENAMETOOLONG:
#ifdef ELOOP
    case ELOOP:
#endif
        return QStringLiteral("Invalid file name - %1").arg(path);
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many open files");
    case EACCES:
    case EPERM:
    case EISDIR:
        return QStringLiteral("File access denied");
    default:
        return QStringLiteral("I/O error %1").arg(systemError);
    }
}
} // namespace

FileOpenError::FileOpenError(const QString& path, const QString& reason)
    : Error(QStringLiteral("Cannot open file \"%1\". %2").arg(AbsolutePath(path), reason))
{}

InOutError::InOutError(int systemError, const QString& path)
    : Error(InOutMessage(systemError, path))
{}

} // namespace zifarion
