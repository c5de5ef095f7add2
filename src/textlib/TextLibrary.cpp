#include "TextLibrary.h"

#include <QCoreApplication>
#include <QDir>

namespace zifarion {

namespace {
bool IsFolder(const QString& path)
{
    return !path.isEmpty() && QDir(path).exists();
}
} // namespace

QString TextLibrary::pathOf(const LibraryFile& file) const
{
    QString root;
    if (m_root) {
        root = *m_root;
        if (!root.isEmpty() && !root.endsWith(u'/') && !root.endsWith(u'\\'))
            root += u'/';
    } else if (IsFolder(workingDirectoryRoot()) || !IsFolder(installedRoot())) {
        // When neither folder exists, the read fails naming the usual place.
        root = workingDirectoryRoot();
    } else {
        root = installedRoot();
    }
    return root + file.relativePath();
}

QString TextLibrary::workingDirectoryRoot()
{
    return QStringLiteral("../Zifarion/Interpritation/");
}

QString TextLibrary::installedRoot()
{
    // Without an application object there is no program folder to look beside.
    if (!QCoreApplication::instance())
        return QString();
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/zifarion/Interpritation")) +
           u'/';
}

} // namespace zifarion
