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

TextLibrary TextLibrary::WithInstalledCopyAt(QString installedRoot)
{
    TextLibrary library;
    library.m_installedRoot = std::move(installedRoot);
    return library;
}

QString TextLibrary::pathOf(const LibraryFile& file) const
{
    QString root;
    if (m_root) {
        root = *m_root;
    } else if (IsFolder(workingDirectoryRoot())) {
        root = workingDirectoryRoot();
    } else {
        const QString installed = m_installedRoot ? *m_installedRoot : installedRoot();
        // When neither folder exists, the read fails naming the usual place.
        root = IsFolder(installed) ? installed : workingDirectoryRoot();
    }
    if (!root.isEmpty() && !root.endsWith(u'/') && !root.endsWith(u'\\'))
        root += u'/';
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
