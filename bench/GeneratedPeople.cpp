/*
 * Builds random batch lines from a fixed seed, so a longer list begins with the lines of a shorter
 * one.
 */
#include "GeneratedPeople.h"

#include <QRandomGenerator>
#include <QString>

QList<QByteArray> GeneratedPeople(int count)
{
    QRandomGenerator random(1960);
    QList<QByteArray> lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString name;
        const int length = 1 + random.bounded(12);
        for (int j = 0; j < length; ++j)
            name += QChar(u'А' + random.bounded(32));
        // Days stop at 28, so the date exists in every month, February included; day 7 is written
        // 07.
        lines << QStringLiteral("%1;%2.%3.%4")
                     .arg(name)
                     .arg(1 + random.bounded(28), 2, 10, QLatin1Char('0'))
                     .arg(1 + random.bounded(12), 2, 10, QLatin1Char('0'))
                     .arg(1900 + random.bounded(200))
                     .toUtf8();
    }
    return lines;
}
