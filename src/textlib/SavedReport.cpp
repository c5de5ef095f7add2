#include "SavedReport.h"

#include "LineBreaks.h"
#include "OutputFile.h"

#include "core/AnsiCodec.h"

#include <algorithm>

namespace zifarion {

QByteArray SavedReportBytes(const QString& reportText)
{
    // Every line is written with its break, the last one too.
    QString lines = WithCrLfBreaks(reportText);
    if (!lines.isEmpty() && !lines.endsWith(u'\n'))
        lines += QStringLiteral("\r\n");
    return ToAnsi(lines);
}

bool HoldsAReport(const QString& reportText)
{
    return std::any_of(reportText.begin(), reportText.end(), [](QChar c) { return !c.isSpace(); });
}

void SaveReportFile(const QString& path, const QString& reportText)
{
    SaveReportBytes(path, SavedReportBytes(reportText));
}

void SaveReportBytes(const QString& path, const QByteArray& bytes)
{
    OutputFile file(path);
    file.write(bytes);
    file.commit();
}

} // namespace zifarion
