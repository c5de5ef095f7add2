/*
 * Builds a temporary library from the catalogue and makes it the working directory until
 * destruction.
 */
#include "FixtureLibrary.h"

#include "core/LibraryCatalogue.h"

#include <QFile>

FixtureLibrary::FixtureLibrary() : m_previousDirectory(QDir::currentPath())
{
    for (const zifarion::LibraryFile& file : zifarion::LibraryCatalogue()) {
        const QString name = file.relativePath();
        write(name, name.toLatin1() + "\r\n");
    }
    QDir::setCurrent(m_dir.filePath(QStringLiteral("Zifarion")));
}

FixtureLibrary::~FixtureLibrary()
{
    // Runs before m_dir is destroyed, so the process has left the folder by then.
    QDir::setCurrent(m_previousDirectory);
}

void FixtureLibrary::remove(const QString& relative) const
{
    QFile::remove(pathOf(relative));
}

void FixtureLibrary::write(const QString& relative, const QByteArray& bytes) const
{
    const QString path = pathOf(relative);
    // Drops the file name: "a/b.txt" needs folder "a".
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
