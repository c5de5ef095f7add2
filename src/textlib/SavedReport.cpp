/*
 * Turns report text into bytes and writes them to disk. Line breaks become CR LF before encoding,
 * and a text save has all its bytes ready before the output file is opened.
 */
#include "SavedReport.h"

#include "LineBreaks.h"
#include "OutputFile.h"

#include "core/AnsiCodec.h"

#include <algorithm>

namespace zifarion {

QByteArray SavedReportBytes(const QString& reportText, ReportEncoding encoding)
{
    // Every line is written with its break, the last one too.
    QByteArray bytes = ReportTextBytes(reportText, encoding);
    // Empty text stays zero bytes. Looking for LF alone is enough, since each break is already CR
    // LF here.
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += "\r\n";
    return bytes;
}

QByteArray ReportTextBytes(const QString& text, ReportEncoding encoding)
{
    const QString lines = WithCrLfBreaks(text);
    return encoding == ReportEncoding::Utf8 ? lines.toUtf8() : ToAnsi(lines);
}

bool HoldsAReport(const QString& reportText)
{
    return std::any_of(reportText.begin(), reportText.end(), [](QChar c) { return !c.isSpace(); });
}

void SaveReportFile(const QString& path, const QString& reportText, ReportEncoding encoding)
{
    SaveReportBytes(path, SavedReportBytes(reportText, encoding));
}

void SaveReportBytes(const QString& path, const QByteArray& bytes)
{
    OutputFile file(path);
    file.write(bytes);
    file.commit();
}

} // namespace zifarion
