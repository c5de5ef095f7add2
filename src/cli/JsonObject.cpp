#include "JsonObject.h"

#include "core/LibraryCatalogue.h"

#include <charconv>
#include <iterator>

namespace zifarion::cli {

namespace {
// The paths of the library's texts as JSON strings, made once.
const QList<QByteArray>& LibraryPathStrings()
{
    static const QList<QByteArray> strings = [] {
        QList<QByteArray> made;
        for (const LibraryFile& file : LibraryCatalogue()) {
            QByteArray string;
            AppendJsonString(string, file.relativePath());
            made << string;
        }
        return made;
    }();
    return strings;
}

} // namespace

void AppendJsonString(QByteArray& json, const QString& text)
{
    json += '"';
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u' ' && c != u'"' && c != u'\\' && c != u'\ufeff')
            continue;
        json += QStringView(text).sliced(runStart, i - runStart).toUtf8();
        if (c < u' ' || c == u'\ufeff') {
            json += QByteArrayLiteral("\\u");
            for (const int shift : {12, 8, 4, 0})
                json += "0123456789abcdef"[(c >> shift) & 0xf];
        } else {
            json += '\\';
            json += static_cast<char>(c);
        }
        runStart = i + 1;
    }
    json += QStringView(text).sliced(runStart).toUtf8();
    json += '"';
}

void JsonObject::AppendNumber(int value)
{
    char digits[16];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    m_json.append(digits, written.ptr - digits);
}

void JsonObject::AppendFile(const LibraryFile& file)
{
    if (file.index >= 0)
        m_json += LibraryPathStrings()[file.index];
    else
        AppendJsonString(m_json, file.relativePath());
}

} // namespace zifarion::cli
