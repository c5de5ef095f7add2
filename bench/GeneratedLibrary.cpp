/*
 * Writes made-up Russian prose for each entry of the library catalogue, below root(). One
 * generator with a fixed seed serves the files in catalogue order, so an unchanged catalogue gets
 * the same texts each run.
 */
#include "GeneratedLibrary.h"

#include "core/AnsiCodec.h"
#include "core/LibraryCatalogue.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

namespace {
QByteArray Prose(QRandomGenerator& random)
{
    static const QStringList words =
        QStringLiteral(
            "число судьба сила путь сердце душа облик воля труд успех любовь мудрость покой "
            "перемены гармония семья ответственность свобода знание выбор урок время дар")
            .split(u' ');
    const int target = 1024 + static_cast<int>(random.bounded(3 * 1024));
    QString text;
    // Windows-1251 takes one byte a character, so characters stand for bytes here. A target of
    // 1024 stops at the first length of 931 or more.
    while (text.size() < target / 1.1) {
        for (int i = 0; i < 12; ++i)
            text += words[random.bounded(words.size())] + u' ';
        text += QStringLiteral("Вы.\r\n");
    }
    return zifarion::ToAnsi(text);
}
} // namespace

GeneratedLibrary::GeneratedLibrary()
{
    QRandomGenerator random(1960);
    for (const zifarion::LibraryFile& text : zifarion::LibraryCatalogue()) {
        const QString path = root() + u'/' + text.relativePath();
        // Drops the file name, leaving the folder to create.
        QDir().mkpath(path.section(u'/', 0, -2));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(Prose(random));
    }
}
