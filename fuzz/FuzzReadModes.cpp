// Both read modes on arbitrary bytes, against a plain statement of their
// rules.
#include "core/AnsiCodec.h"
#include "textlib/MemoText.h"
#include "textlib/TextReading.h"

#include <QStringDecoder>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Lines end at LF; every CR is dropped; byte 26 ends the file; each line is
// appended with CR LF.
QString ReferenceLines(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf('\x1a') >= 0 ? bytes.indexOf('\x1a') : bytes.size();
    QString text;
    QByteArray line;
    for (qsizetype i = 0; i < end; ++i) {
        if (bytes[i] == '\n') {
            text += zifarion::FromAnsi(line) + QStringLiteral("\r\n");
            line.clear();
        } else if (bytes[i] != '\r') {
            line += bytes[i];
        }
    }
    if (end > 0 && bytes[end - 1] != '\n')
        text += zifarion::FromAnsi(line) + QStringLiteral("\r\n");
    return text;
}

// A byte-order mark chooses the decoding; then CR LF, CR and LF are each one
// break, written CR LF.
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
    else if (bytes.startsWith("\xef\xbb\xbf"))
        decode("UTF-8", 3);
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
