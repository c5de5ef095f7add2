#include "TextReading.h"

#include "ErrorText.h"
#include "MemoText.h"
#include "core/AnsiCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zifarion {

namespace {
constexpr char kEndOfFile = 26;
constexpr qsizetype kLineBufferSize = 4096;
constexpr qsizetype kWholeBufferSize = 65536;
const QString kLineBreak = QStringLiteral("\r\n");

// A file opened for reading only and closed when it goes out of scope. The
// calls return the system's error code so that nothing in between can
// overwrite it.
class InputFile {
public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile() { close(); }

    // 0 when the file is open, else the error code. A folder is refused as
    // the platforms that cannot open one refuse it.
    int open(const QString& path)
    {
#ifdef _WIN32
        // Other readers are welcome; writers are refused while the file is open.
        return _wsopen_s(&m_handle, reinterpret_cast<const wchar_t*>(path.utf16()),
                         _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYWR, 0);
#else
        const QByteArray name = QFile::encodeName(path);
        do {
            m_handle = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        } while (m_handle < 0 && errno == EINTR);
        if (m_handle < 0)
            return errno;
        struct stat status;
        if (::fstat(m_handle, &status) != 0) {
            const int error = errno;
            close();
            return error;
        }
        if (S_ISDIR(status.st_mode)) {
            close();
            return EISDIR;
        }
        return 0;
#endif
    }

    // The number of bytes read, 0 at the end of the file, or -1 with `error` set.
    qsizetype read(char* buffer, qsizetype size, int& error)
    {
        for (;;) {
#ifdef _WIN32
            const qsizetype count = _read(m_handle, buffer, static_cast<unsigned>(size));
#else
            const qsizetype count = ::read(m_handle, buffer, static_cast<size_t>(size));
#endif
            if (count >= 0)
                return count;
            if (errno != EINTR) {
                error = errno;
                return -1;
            }
        }
    }

private:
    void close()
    {
        if (m_handle < 0)
            return;
#ifdef _WIN32
        _close(m_handle);
#else
        ::close(m_handle);
#endif
        m_handle = -1;
    }

    int m_handle = -1;
};

// The system's text for an error code, without the trailing spaces, line
// breaks and periods, as it goes in the middle of a message.
QString SystemErrorText(int error)
{
#ifdef _WIN32
    char buffer[256];
    QString text =
        strerror_s(buffer, sizeof buffer, error) == 0 ? QString::fromLocal8Bit(buffer) : QString();
#else
    QString text = QString::fromLocal8Bit(std::strerror(error));
#endif
    return ReasonText(text);
}

// The input/output code for a system error code: a missing file and a missing
// folder are told apart, and the codes that have a message of their own are
// gathered.
int InOutCode(int error, const QString& path)
{
    switch (error) {
    case ENOENT:
        return QFileInfo(path).absoluteDir().exists() ? 2 : 3;
    case ENOTDIR:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
        return 5;
    default:
        return error;
    }
}

QString InOutMessage(int code, const QString& path)
{
    switch (code) {
    case 2:
        return QStringLiteral("File not found");
    case 3:
        return QStringLiteral("Invalid file name - %1").arg(path);
    case 4:
        return QStringLiteral("Too many open files");
    case 5:
        return QStringLiteral("File access denied");
    default:
        return QStringLiteral("I/O error %1").arg(code);
    }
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

// CR LF, a lone CR and a lone LF each become CR LF.
QString NormaliseLineBreaks(const QString& text)
{
    QString result;
    result.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            result += kLineBreak;
        } else if (c == u'\n') {
            result += kLineBreak;
        } else {
            result += c;
        }
    }
    return result;
}
} // namespace

InOutError::InOutError(int code, const QString& path)
    : Error(InOutMessage(code, path)), m_code(code)
{}

void LoadWholeText(MemoText& memo, const QString& path)
{
    InputFile file;
    if (const int error = file.open(path)) {
        throw FileOpenError(QStringLiteral("Cannot open file \"%1\". %2")
                                .arg(AbsolutePath(path), SystemErrorText(error)));
    }
    QByteArray bytes;
    for (;;) {
        const qsizetype start = bytes.size();
        bytes.resize(start + kWholeBufferSize);
        int error = 0;
        const qsizetype count = file.read(bytes.data() + start, kWholeBufferSize, error);
        if (count < 0) {
            throw Error(QStringLiteral("Cannot read file \"%1\". %2")
                            .arg(AbsolutePath(path), SystemErrorText(error)));
        }
        bytes.resize(start + count);
        if (count == 0)
            break;
    }
    memo.setText(NormaliseLineBreaks(DecodeWholeText(bytes)));
}

void AppendTextLines(MemoText& memo, const QString& path)
{
    InputFile file;
    if (const int error = file.open(path))
        throw InOutError(InOutCode(error, path), path);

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
        int error = 0;
        const qsizetype count = file.read(buffer, kLineBufferSize, error);
        if (count < 0)
            throw InOutError(InOutCode(error, path), path);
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
