#include "ErrorText.h"

#include <QDir>

namespace zifarion {

QString AbsolutePath(const QString& path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}

QString ReasonText(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\r' || text[end - 1] == u'\n' ||
                       text[end - 1] == u'.'))
        --end;
    text.truncate(end);
    return text;
}

} // namespace zifarion
