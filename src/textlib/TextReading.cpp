#include "TextReading.h"

#include "ErrorText.h"
#include "InputFile.h"
#include "LineBreaks.h"
#include "MemoText.h"
#include "core/AnsiCodec.h"

#include <QStringDecoder>

namespace zifarion {

namespace {
constexpr char kEndOfFile = 26;
constexpr qsizetype kLineBufferSize = 4096;
constexpr qsizetype kWholeBufferSize = 65536;

// Line reading names the system's errors in its own words; a file it refuses
// to read at all is named with its path and the reason, as whole-file loading
// names it.
[[noreturn]] void ThrowLineReadingFault(const ReadFault& fault, const QString& path)
{
    if (fault.kind == ReadFault::Kind::System)
        throw InOutError(fault.systemError, path);
    throw FileOpenError(path, ReadFaultText(fault));
}

// A byte-order mark of UTF-16 or UTF-8 chooses the encoding and is dropped;
// without one the bytes are Windows-1251.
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
    if (bytes.startsWith("\xef\xbb\xbf"))
        return decode(QStringConverter::Utf8, 3);
    return FromAnsi(bytes);
}
} // namespace

void LoadWholeText(MemoText& memo, const QString& path)
{
    InputFile file;
    if (const std::optional<ReadFault> fault = file.open(path))
        throw FileOpenError(path, ReadFaultText(*fault));
    QByteArray bytes;
    for (;;) {
        const qsizetype start = bytes.size();
        bytes.resize(start + kWholeBufferSize);
        ReadFault fault;
        const qsizetype count = file.read(bytes.data() + start, kWholeBufferSize, fault);
        if (count < 0) {
            throw Error(QStringLiteral("Cannot read file \"%1\". %2")
                            .arg(AbsolutePath(path), ReadFaultText(fault)));
        }
        bytes.resize(start + count);
        if (count == 0)
            break;
    }
    memo.setText(WithCrLfBreaks(DecodeWholeText(bytes)));
}

void AppendTextLines(MemoText& memo, const QString& path)
{
    InputFile file;
    if (const std::optional<ReadFault> fault = file.open(path))
        ThrowLineReadingFault(*fault, path);

    // The end of the file is met where no byte is left or where the next
    // byte is 26; a line that has begun is appended when it ends there.
    QByteArray line;
    bool lineBegun = false;
    const auto appendLine = [&]() {
        memo.appendLine(FromAnsi(line));
        line.clear();
        lineBegun = false;
    };
    char buffer[kLineBufferSize];
    for (;;) {
        ReadFault fault;
        const qsizetype count = file.read(buffer, kLineBufferSize, fault);
        if (count < 0)
            ThrowLineReadingFault(fault, path);
        if (count == 0)
            break;
        for (qsizetype i = 0; i < count; ++i) {
            const char byte = buffer[i];
            if (byte == kEndOfFile) {
                if (lineBegun)
                    appendLine();
                return;
            }
            lineBegun = true;
            // A CR before LF belongs to the break and any other CR is dropped,
            // so no CR is ever part of a line.
            if (byte == '\n')
                appendLine();
            else if (byte != '\r')
                line += byte;
        }
    }
    if (lineBegun)
        appendLine();
}

} // namespace zifarion
