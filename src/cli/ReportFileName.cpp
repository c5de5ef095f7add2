/*
 * Builds a file name from a line number and a name, replacing unwanted characters one for one.
 */
#include "ReportFileName.h"

namespace zifarion::cli {

namespace {
bool UnsafeInFileName(QChar c)
{
    return c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c);
}
} // namespace

QString ReportFileName(qint64 lineNumber, const QString& name)
{
    QString safe = name;
    bool leading = true;
    for (QChar& c : safe) {
        leading = leading && c == u'.';
        if (leading || UnsafeInFileName(c))
            c = u'_';
    }
    return QStringLiteral("%1-%2.txt").arg(lineNumber, 6, 10, QLatin1Char('0')).arg(safe);
}

} // namespace zifarion::cli
