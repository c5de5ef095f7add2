#include "AnsiCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace zifarion {

namespace {
constexpr char kSubstitute = 0x1a;
constexpr char kReplacement = '?';
constexpr const char* kCodePage = "windows-1251";

QByteArray EncodeOneByOne(QStringView text)
{
    QByteArray bytes;
    QStringEncoder encoder(kCodePage);
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView codePoint = text.mid(i, length);
        const QByteArray one = encoder.encode(codePoint);
        bytes += (one.size() == 1 && (one[0] != kSubstitute || codePoint == u"\x1a"))
                     ? one[0]
                     : kReplacement;
        i += length;
    }
    return bytes;
}
} // namespace

QByteArray ToAnsi(QStringView text)
{
    QStringEncoder encoder(kCodePage);
    QByteArray bytes = encoder.encode(text);
    // One byte per UTF-16 unit means no surrogate pairs, so positions line up.
    if (bytes.size() != text.size())
        return EncodeOneByOne(text);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == kSubstitute && text[i] != u'\x1a')
            bytes[i] = kReplacement;
    }
    return bytes;
}

QString FromAnsi(QByteArrayView bytes)
{
    QStringDecoder decoder(kCodePage);
    return decoder.decode(bytes);
}

QString ThroughAnsi(QStringView text)
{
    return FromAnsi(ToAnsi(text));
}

} // namespace zifarion
