// Windows-1251 both ways, against Qt's own converter taken one character at
// a time.
#include "core/AnsiCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdint>
#include <cstdlib>

namespace {
// The byte of a character, or '?' where the code page has none.
char ReferenceByte(char32_t character)
{
    if (character > 0xffff)
        return '?';
    const QString text(QChar(static_cast<char16_t>(character)));
    const QByteArray encoded = QStringEncoder("windows-1251").encode(text);
    if (encoded.size() != 1 || QString(QStringDecoder("windows-1251").decode(encoded)) != text)
        return '?';
    return encoded[0];
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // Every byte is one character, and every character that is not the
    // replacement goes back to its byte.
    const QString decoded = zifarion::FromAnsi(bytes);
    if (decoded.size() != bytes.size())
        std::abort();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char16_t c = decoded[i].unicode();
        if (c != 0xfffd && zifarion::ToAnsi(decoded.sliced(i, 1)) != bytes.sliced(i, 1))
            std::abort();
    }

    // Arbitrary UTF-16, lone surrogates included: one byte per character.
    const QStringView text(reinterpret_cast<const char16_t*>(data),
                           static_cast<qsizetype>(size / 2));
    QByteArray expected;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        expected += ReferenceByte(c);
    }
    if (zifarion::ToAnsi(text) != expected)
        std::abort();
    return 0;
}
