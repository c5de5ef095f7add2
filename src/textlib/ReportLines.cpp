/*
 * Breaks a report into lines after bringing its breaks to one form.
 */
#include "ReportLines.h"

#include "LineBreaks.h"

namespace zifarion {

QStringList ReportLines(const QString& reportText)
{
    QStringList lines = WithCrLfBreaks(reportText).split(QStringLiteral("\r\n"));
    // Splitting gives at least one element, so empty text ends as an empty list.
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace zifarion
