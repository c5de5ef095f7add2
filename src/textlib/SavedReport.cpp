#include "SavedReport.h"

#include "ErrorText.h"
#include "LineBreaks.h"

#include "core/AnsiCodec.h"
#include "core/Error.h"

#include <QSaveFile>

namespace zifarion {

QByteArray SavedReportBytes(const QString& reportText)
{
    // Every line is written with its break, the last one too.
    QString lines = WithCrLfBreaks(reportText);
    if (!lines.isEmpty() && !lines.endsWith(u'\n'))
        lines += QStringLiteral("\r\n");
    return ToAnsi(lines);
}

void SaveReportFile(const QString& path, const QString& reportText)
{
    SaveReportBytes(path, SavedReportBytes(reportText));
}

void SaveReportBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return;
    throw Error(QStringLiteral("Cannot create file \"%1\". %2")
                    .arg(AbsolutePath(path), ReasonText(file.errorString())));
}

} // namespace zifarion
