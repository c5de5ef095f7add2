#include "AnsiCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace zifarion {

namespace {
constexpr char kReplacement = '?';
constexpr char16_t kNoCharacter = 0xfffd;

// Windows-1251 as Qt's converter knows it, taken once into two tables: the
// character of each byte, and the byte of each character that has one. A
// character is mapped only if the encoder gives back its own byte, so both
// directions agree with the converter.
struct CodePage {
    std::array<char16_t, 256> characters{};
    std::array<unsigned char, 0x10000> bytes{};
    std::array<bool, 0x10000> mapped{};

    CodePage()
    {
        QByteArray all(256, '\0');
        for (int byte = 0; byte < 256; ++byte)
            all[byte] = static_cast<char>(byte);
        QStringDecoder decoder("windows-1251");
        QStringEncoder encoder("windows-1251");
        // Without the converter every letter would turn into "?" and every
        // number into 0: no result at all is better.
        if (!decoder.isValid() || !encoder.isValid())
            qFatal("Qt has no Windows-1251 converter; Zifarion cannot read its texts");
        const QString decoded = decoder.decode(all);
        const QByteArray encoded = encoder.encode(decoded);
        const bool aligned = decoded.size() == 256 && encoded.size() == 256;
        for (int byte = 0; byte < 256; ++byte) {
            const char16_t character = aligned ? decoded[byte].unicode() : kNoCharacter;
            characters[static_cast<std::size_t>(byte)] = character;
            if (character != kNoCharacter && encoded[byte] == all[byte]) {
                bytes[character] = static_cast<unsigned char>(byte);
                mapped[character] = true;
            }
        }
    }
};

const CodePage& Windows1251()
{
    static const CodePage codePage;
    return codePage;
}
} // namespace

QByteArray ToAnsi(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bytes.resize(ToAnsiPrefix(text, bytes.data(), bytes.size()));
    return bytes;
}

qsizetype ToAnsiPrefix(QStringView text, char* out, qsizetype capacity)
{
    const CodePage& codePage = Windows1251();
    qsizetype written = 0;
    for (qsizetype i = 0; i < text.size() && written < capacity; ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i; // one character outside the code page, one replacement
        else if (codePage.mapped[c]) {
            out[written++] = static_cast<char>(codePage.bytes[c]);
            continue;
        }
        out[written++] = kReplacement;
    }
    return written;
}

namespace {
// The characters of `bytes` into `text`, which holds as many.
void Decode(QByteArrayView bytes, QString& text)
{
    const CodePage& codePage = Windows1251();
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = codePage.characters[static_cast<unsigned char>(bytes[i])];
}
} // namespace

QString FromAnsi(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    Decode(bytes, text);
    return text;
}

void FromAnsi(QByteArrayView bytes, QString& text)
{
    text.resize(bytes.size());
    Decode(bytes, text);
}

QString ThroughAnsi(QStringView text)
{
    return FromAnsi(ToAnsi(text));
}

} // namespace zifarion
