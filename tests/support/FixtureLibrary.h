#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A text library made for a test: every file the program can select holds
// one line naming itself, "<relative path>\r\n", so a memo shows exactly
// which texts were read and in what order. While it lives, the working
// directory is the library's Zifarion folder, as the program expects.
class FixtureLibrary {
public:
    FixtureLibrary();
    ~FixtureLibrary();
    FixtureLibrary(const FixtureLibrary&) = delete;
    FixtureLibrary& operator=(const FixtureLibrary&) = delete;

    QString root() const { return m_dir.filePath(QStringLiteral("Zifarion/Interpritation")); }
    QString pathOf(const QString& relative) const { return root() + u'/' + relative; }
    void remove(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_previousDirectory;
};
