#pragma once

#include <QString>
#include <QTemporaryDir>

// A text library of realistic size for the benchmarks: all 253 files, each
// 1 to 4 KB of Cyrillic prose in Windows-1251 with CR LF breaks, laid out as
// <temporary folder>/Zifarion/Interpritation/.
class GeneratedLibrary {
public:
    GeneratedLibrary();
    QString zifarionFolder() const { return m_dir.filePath(QStringLiteral("Zifarion")); }
    QString root() const { return m_dir.filePath(QStringLiteral("Zifarion/Interpritation")); }

private:
    QTemporaryDir m_dir;
};
