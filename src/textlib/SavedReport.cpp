#include "SavedReport.h"

#include "ErrorText.h"

#include "core/AnsiCodec.h"
#include "core/Error.h"

#include <QSaveFile>

namespace zifarion {

QByteArray SavedReportBytes(const QString& reportText)
{
    QString lines;
    lines.reserve(reportText.size() + reportText.size() / 16);
    qsizetype start = 0;
    const qsizetype length = reportText.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = reportText[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines += QStringView(reportText).mid(start, i - start);
        lines += QStringLiteral("\r\n");
        if (c == u'\r' && i + 1 < length && reportText[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < length) {
        lines += QStringView(reportText).mid(start);
        lines += QStringLiteral("\r\n");
    }
    return ToAnsi(lines);
}

void SaveReportFile(const QString& path, const QString& reportText)
{
    const QByteArray bytes = SavedReportBytes(reportText);
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return;
    throw Error(QStringLiteral("Cannot create file \"%1\". %2")
                    .arg(AbsolutePath(path), ReasonText(file.errorString())));
}

} // namespace zifarion
