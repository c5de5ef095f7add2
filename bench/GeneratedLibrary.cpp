#include "GeneratedLibrary.h"

#include "core/AnsiCodec.h"
#include "core/LibraryFile.h"
#include "core/SelectedFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

namespace {
QStringList AllFiles()
{
    QStringList names;
    const auto numbered = [&names](const QString& pattern, int from, int to) {
        for (int key = from; key <= to; ++key)
            names << pattern.arg(key);
    };
    numbered("ShSud(%1).txt", 1, 9);
    for (const char* stem : {"SilaLife", "ShHeart", "ShOblik", "ShReal"})
        numbered(QStringLiteral("%1/%1(").arg(QString::fromLatin1(stem)) + "%1).txt", 1, 9);
    for (const auto& [folder, stem] : {std::pair{"Fuses", "Fuses"},
                                       {"Mental", "Mentel"},
                                       {"Emoc", "Emoc"},
                                       {"Intuitc", "Intuitc"},
                                       {"SumPlan", "SumPlan"}})
        numbered(QStringLiteral("PlanV/%1/%2(").arg(folder, stem) + "%1).txt", 0, 9);
    for (const char* suffix : {"", "-5", "-0"})
        numbered(QStringLiteral("Tintetification/Tintification(%1") + suffix + ").txt", 1, 9);
    for (const char* group : {"1-8", "2-3-6", "5", "7-9", "8"})
        names << QStringLiteral("Tintetification/ItogTintification/ItogTIntotification(%1).txt")
                     .arg(QString::fromLatin1(group));
    for (const char* suffix : {"", "-2", "-3", "-4"})
        numbered(QStringLiteral("Challenge/Challenge(%1") + suffix + ").txt", 0, 8);
    numbered("Challenge/Habit/Habit(%1).txt", 1, 9);
    numbered("TimeStage/TimeStage(%1).txt", 1, 9);
    numbered("PersonNumber/PersonNumberYear(%1).txt", 1, 9);
    return names;
}

QByteArray Prose(QRandomGenerator& random)
{
    static const QStringList words =
        QStringLiteral(
            "число судьба сила путь сердце душа облик воля труд успех любовь мудрость покой "
            "перемены гармония семья ответственность свобода знание выбор урок время дар")
            .split(u' ');
    const int target = 1024 + static_cast<int>(random.bounded(3 * 1024));
    QString text;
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
    for (const QString& name : AllFiles()) {
        const QString path = root() + u'/' + name;
        QDir().mkpath(path.section(u'/', 0, -2));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(Prose(random));
    }
}
