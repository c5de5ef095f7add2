#include "ErrorText.h"

#include <QDir>

#include <cstring>

namespace zifarion {

namespace {
// strerror_r comes in two forms: GNU's returns the text, which may or may not
// be in the buffer; POSIX's fills the buffer and returns 0.
[[maybe_unused]] const char* TextOf(const char* result, const char*)
{
    return result;
}
[[maybe_unused]] const char* TextOf(int result, const char* buffer)
{
    return result == 0 ? buffer : nullptr;
}
} // namespace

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

QString SystemErrorText(int error)
{
    char buffer[256] = {};
#ifdef _WIN32
    const char* text = strerror_s(buffer, sizeof buffer, error) == 0 ? buffer : nullptr;
#else
    const char* text = TextOf(strerror_r(error, buffer, sizeof buffer), buffer);
#endif
    if (!text)
        return QStringLiteral("Unknown error %1").arg(error);
    return QString::fromLocal8Bit(text);
}

} // namespace zifarion
