#include "FixtureLibrary.h"

#include <QFile>

namespace {
QStringList AllNames()
{
    QStringList names;
    const auto numbered = [&names](const QString& folder, const QString& stem, int from, int to,
                                   const QStringList& suffixes = {QString()}) {
        for (const QString& suffix : suffixes)
            for (int key = from; key <= to; ++key)
                names << QStringLiteral("%1%2(%3%4).txt").arg(folder, stem).arg(key).arg(suffix);
    };
    numbered("", "ShSud", 1, 9);
    for (const char* stem : {"SilaLife", "ShHeart", "ShOblik", "ShReal"})
        numbered(QString::fromLatin1(stem) + u'/', QString::fromLatin1(stem), 1, 9);
    numbered("PlanV/Fuses/", "Fuses", 0, 9);
    numbered("PlanV/Mental/", "Mentel", 0, 9);
    numbered("PlanV/Emoc/", "Emoc", 0, 9);
    numbered("PlanV/Intuitc/", "Intuitc", 0, 9);
    numbered("PlanV/SumPlan/", "SumPlan", 0, 9);
    numbered("Tintetification/", "Tintification", 1, 9, {"", "-5", "-0"});
    for (const char* group : {"1-8", "2-3-6", "5", "7-9", "8"})
        names << QStringLiteral("Tintetification/ItogTintification/ItogTIntotification(%1).txt")
                     .arg(QString::fromLatin1(group));
    numbered("Challenge/", "Challenge", 0, 8, {"", "-2", "-3", "-4"});
    numbered("Challenge/Habit/", "Habit", 1, 9);
    numbered("TimeStage/", "TimeStage", 1, 9);
    numbered("PersonNumber/", "PersonNumberYear", 1, 9);
    return names;
}
} // namespace

FixtureLibrary::FixtureLibrary() : m_previousDirectory(QDir::currentPath())
{
    for (const QString& name : AllNames())
        write(name, name.toLatin1() + "\r\n");
    QDir::setCurrent(m_dir.filePath(QStringLiteral("Zifarion")));
}

FixtureLibrary::~FixtureLibrary()
{
    QDir::setCurrent(m_previousDirectory);
}

void FixtureLibrary::remove(const QString& relative) const
{
    QFile::remove(pathOf(relative));
}

void FixtureLibrary::write(const QString& relative, const QByteArray& bytes) const
{
    const QString path = pathOf(relative);
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
