// Both read modes on arbitrary bytes, against a plain statement of their
// rules.
#include "core/AnsiCodec.h"
#include "textlib/MemoText.h"
#include "textlib/TextReading.h"

#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Text saved as UTF-8: a UTF-8 mark, or bytes beyond ASCII that decode to
// text which encodes back to the same bytes.
bool SavedAsUtf8(QByteArrayView bytes)
{
    if (bytes.startsWith("\xef\xbb\xbf"))
        return true;
    const bool beyondAscii = std::any_of(bytes.begin(), bytes.end(), [](char b) { return b < 0; });
    return beyondAscii && QString::fromUtf8(bytes).toUtf8() == bytes;
}

// Lines end at LF; every CR is dropped; byte 26 ends the file; each line is
// appended with CR LF. The text before byte 26 is UTF-8 (its mark dropped)
// when it was saved so, else Windows-1251.
QString ReferenceLines(QByteArrayView bytes)
{
    qsizetype end = bytes.indexOf('\x1a') >= 0 ? bytes.indexOf('\x1a') : bytes.size();
    const bool utf8 = SavedAsUtf8(bytes.first(end));
    if (utf8 && bytes.startsWith("\xef\xbb\xbf")) {
        bytes = bytes.sliced(3);
        end -= 3;
    }
    const auto decode = [utf8](const QByteArray& line) {
        // Keeping a mark at the start of a line as a character.
        QStringDecoder fromUtf8("UTF-8", QStringConverter::Flag::Stateless |
                                             QStringConverter::Flag::ConvertInitialBom);
        return utf8 ? QString(fromUtf8.decode(line)) : zifarion::FromAnsi(line);
    };
    QString text;
    QByteArray line;
    for (qsizetype i = 0; i < end; ++i) {
        if (bytes[i] == '\n') {
            text += decode(line) + QStringLiteral("\r\n");
            line.clear();
        } else if (bytes[i] != '\r') {
            line += bytes[i];
        }
    }
    if (end > 0 && bytes[end - 1] != '\n')
        text += decode(line) + QStringLiteral("\r\n");
    return text;
}

// A byte-order mark or text saved as UTF-8 chooses the decoding; then CR LF,
// CR and LF are each one break, written CR LF.
QString ReferenceWhole(QByteArrayView bytes)
{
    QString text;
    const auto decode = [&](const char* name, qsizetype mark) {
        text = QStringDecoder(name, QStringConverter::Flag::Stateless |
                                        QStringConverter::Flag::ConvertInitialBom)
                   .decode(bytes.sliced(mark));
    };
    if (bytes.startsWith("\xff\xfe"))
        decode("UTF-16LE", 2);
    else if (bytes.startsWith("\xfe\xff"))
        decode("UTF-16BE", 2);
    else if (SavedAsUtf8(bytes))
        decode("UTF-8", bytes.startsWith("\xef\xbb\xbf") ? 3 : 0);
    else
        text = zifarion::FromAnsi(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

struct Scratch {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("text.txt"));
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Scratch scratch;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int handle = ::open(QFile::encodeName(scratch.path).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (handle < 0 || ::write(handle, data, size) != static_cast<ssize_t>(size))
        std::abort();
    ::close(handle);

    zifarion::MemoText lines;
    zifarion::AppendTextLines(lines, scratch.path);
    if (lines.text() != ReferenceLines(bytes))
        std::abort();

    zifarion::MemoText whole;
    zifarion::LoadWholeText(whole, scratch.path);
    if (whole.text() != ReferenceWhole(bytes))
        std::abort();
    return 0;
}
