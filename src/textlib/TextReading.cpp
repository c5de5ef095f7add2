#include "TextReading.h"

#include "ErrorText.h"
#include "InputFile.h"
#include "LineBreaks.h"
#include "MemoText.h"
#include "core/AnsiCodec.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace zifarion {

namespace {
constexpr char kEndOfFile = 26;
constexpr qsizetype kBufferSize = 65536;
constexpr QByteArrayView kUtf8Mark("\xef\xbb\xbf");

// Line reading names the system's errors in its own words; a file it refuses
// to read at all is named with its path and the reason, as whole-file loading
// names it.
[[noreturn]] void ThrowLineReadingFault(const ReadFault& fault, const QString& path)
{
    if (fault.kind == ReadFault::Kind::System)
        throw InOutError(fault.systemError, path);
    throw FileOpenError(path, ReadFaultText(fault));
}

// The bytes of the open file up to its end, or up to the read that failed,
// which is then told in `failure`.
QByteArray ReadBytes(InputFile& file, std::optional<ReadFault>& failure)
{
    QByteArray bytes;
    for (;;) {
        const qsizetype start = bytes.size();
        bytes.resize(start + kBufferSize);
        ReadFault fault;
        const qsizetype count = file.read(bytes.data() + start, kBufferSize, fault);
        bytes.resize(start + std::max<qsizetype>(count, 0));
        if (count < 0)
            failure = fault;
        if (count <= 0)
            return bytes;
    }
}

// Whether the bytes from `start`, the first beyond ASCII, can begin a UTF-8
// character: a lead byte of a sequence of two to four followed by as many
// continuation bytes. Russian letters in Windows-1251 never can, so such a
// text is told apart at its first letter.
bool MayStartUtf8Character(QByteArrayView bytes, qsizetype start)
{
    const auto lead = static_cast<unsigned char>(bytes[start]);
    const qsizetype length = lead >= 0xc2 && lead <= 0xdf   ? 2
                             : lead >= 0xe0 && lead <= 0xef ? 3
                             : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                            : 0;
    if (length == 0 || start + length > bytes.size())
        return false;
    for (qsizetype i = start + 1; i < start + length; ++i) {
        if ((static_cast<unsigned char>(bytes[i]) & 0xc0) != 0x80)
            return false;
    }
    return true;
}

// A text saved as UTF-8, as today's editors save it: a UTF-8 mark, or valid
// UTF-8 with at least one character beyond ASCII. A Windows-1251 text with
// Russian letters is never valid UTF-8, so the two cannot be mistaken.
bool IsUtf8Text(QByteArrayView bytes)
{
    if (bytes.startsWith(kUtf8Mark))
        return true;
    const auto beyondAscii =
        std::find_if(bytes.begin(), bytes.end(), [](char byte) { return byte < 0; });
    if (beyondAscii == bytes.end() || !MayStartUtf8Character(bytes, beyondAscii - bytes.begin()))
        return false;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

// Appends `bytes` to `line`, leaving out every CR.
void AppendWithoutCarriageReturns(QByteArray& line, QByteArrayView bytes)
{
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\r', start);
        if (end < 0)
            end = bytes.size();
        line.append(bytes.sliced(start, end - start));
        start = end + 1;
    }
}

// A byte-order mark of UTF-16 or UTF-8 chooses the encoding and is dropped;
// without one, valid UTF-8 beyond ASCII is UTF-8 and anything else is
// Windows-1251.
QString DecodeWholeText(const QByteArray& bytes)
{
    const auto decode = [&bytes](QStringConverter::Encoding encoding, qsizetype markSize) {
        // A second mark right after the first is a character of the text.
        QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless |
                                             QStringConverter::Flag::ConvertInitialBom);
        return QString(decoder.decode(QByteArrayView(bytes).sliced(markSize)));
    };
    if (bytes.startsWith("\xff\xfe"))
        return decode(QStringConverter::Utf16LE, 2);
    if (bytes.startsWith("\xfe\xff"))
        return decode(QStringConverter::Utf16BE, 2);
    if (IsUtf8Text(bytes))
        return decode(QStringConverter::Utf8, bytes.startsWith(kUtf8Mark) ? 3 : 0);
    return FromAnsi(bytes);
}
} // namespace

void LoadWholeText(MemoText& memo, const QString& path)
{
    InputFile file;
    if (const std::optional<ReadFault> fault = file.open(path))
        throw FileOpenError(path, ReadFaultText(*fault));
    std::optional<ReadFault> failure;
    const QByteArray bytes = ReadBytes(file, failure);
    if (failure) {
        throw Error(QStringLiteral("Cannot read file \"%1\". %2")
                        .arg(AbsolutePath(path), ReadFaultText(*failure)));
    }
    memo.setText(WithCrLfBreaks(DecodeWholeText(bytes)));
}

void AppendTextLines(MemoText& memo, const QString& path)
{
    InputFile file;
    if (const std::optional<ReadFault> fault = file.open(path))
        ThrowLineReadingFault(*fault, path);
    // The file is read whole first, since its encoding shows only in all of
    // it; the texts are small and their size is bounded.
    std::optional<ReadFault> failure;
    const QByteArray bytes = ReadBytes(file, failure);
    QByteArrayView text(bytes);
    if (const qsizetype endOfFile = text.indexOf(kEndOfFile); endOfFile >= 0)
        text = text.first(endOfFile);
    const bool utf8 = IsUtf8Text(text);
    if (utf8 && text.startsWith(kUtf8Mark))
        text = text.sliced(kUtf8Mark.size());
    // Each LF ends a line and every CR is dropped; a line that has begun
    // when the file ends is appended as well, unless a failed read cut it.
    QByteArray line;
    // A mark at the start of a line is a character of the text, as in whole-file loading.
    QStringDecoder fromUtf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                        QStringConverter::Flag::ConvertInitialBom);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0) {
            if (failure)
                break;
            end = text.size();
        }
        line.clear();
        AppendWithoutCarriageReturns(line, text.sliced(start, end - start));
        memo.appendLine(utf8 ? QString(fromUtf8.decode(line)) : FromAnsi(line));
        start = end + 1;
    }
    if (failure)
        ThrowLineReadingFault(*failure, path);
}

} // namespace zifarion
