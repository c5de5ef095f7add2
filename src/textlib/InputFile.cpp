/*
 * Opens a library file, checks it through its handle and reads it in pieces under a size limit.
 * open() must succeed before read() is called; read() then adds each piece to a running total.
 * Faults are returned as values, and ReadFaultText turns them into words.
 */
#include "InputFile.h"

#include "ErrorText.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <share.h>
#else
#include <unistd.h>
#endif

namespace zifarion {

namespace {
ReadFault SystemFault(int error)
{
    return ReadFault{ReadFault::Kind::System, error};
}

ReadFault Refusal(ReadFault::Kind kind)
{
    return ReadFault{kind, 0};
}
} // namespace

QString ReadFaultText(const ReadFault& fault)
{
    switch (fault.kind) {
    case ReadFault::Kind::NotARegularFile:
        return QStringLiteral("Not a regular file");
    case ReadFault::Kind::TooLarge:
        return QStringLiteral("File too large: more than %1 MB")
            .arg(kLargestLibraryFile / (1024 * 1024));
    case ReadFault::Kind::System:
        break;
    }
    return ReasonText(SystemErrorText(fault.systemError));
}

std::optional<ReadFault> InputFile::open(const QString& path)
{
#ifdef _WIN32
    // Binary mode keeps CR LF and Ctrl+Z as they are in the file.
    if (const int error = _wsopen_s(&m_handle, reinterpret_cast<const wchar_t*>(path.utf16()),
                                    _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYWR, 0))
        return SystemFault(error);
    struct _stat64 status;
    if (_fstat64(m_handle, &status) != 0) {
        // The error number is kept before close(), which may change errno.
        const int error = errno;
        close();
        return SystemFault(error);
    }
    const bool isFolder = (status.st_mode & _S_IFMT) == _S_IFDIR;
    const bool isRegular = (status.st_mode & _S_IFMT) == _S_IFREG;
#else
    const QByteArray name = QFile::encodeName(path);
    // A signal may interrupt the opening, which is then tried again. O_NONBLOCK keeps a FIFO from
    // holding it up, and O_NOCTTY keeps a terminal from becoming the program's controlling one.
    do {
        m_handle = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (m_handle < 0 && errno == EINTR);
    if (m_handle < 0)
        return SystemFault(errno);
    struct stat status;
    if (::fstat(m_handle, &status) != 0) {
        const int error = errno;
        close();
        return SystemFault(error);
    }
    const bool isFolder = S_ISDIR(status.st_mode);
    const bool isRegular = S_ISREG(status.st_mode);
#endif
    // The folder is tested first, since it is not a regular file either and would lose its EISDIR.
    // A file of exactly 16777216 bytes still passes.
    std::optional<ReadFault> refusal;
    if (isFolder)
        refusal = SystemFault(EISDIR);
    else if (!isRegular)
        refusal = Refusal(ReadFault::Kind::NotARegularFile);
    else if (status.st_size > kLargestLibraryFile)
        refusal = Refusal(ReadFault::Kind::TooLarge);
    if (refusal)
        close();
    return refusal;
}

qsizetype InputFile::read(char* buffer, qsizetype size, ReadFault& fault)
{
    for (;;) {
#ifdef _WIN32
        const qsizetype count = _read(m_handle, buffer, static_cast<unsigned>(size));
#else
        const qsizetype count = ::read(m_handle, buffer, static_cast<size_t>(size));
#endif
        if (count >= 0) {
            // The limit holds for the sum of all reads, not for one. Once 16777216 bytes are read,
            // a single further byte gives -1, though it is already in the buffer.
            m_total += count;
            if (m_total <= kLargestLibraryFile)
                return count;
            fault = Refusal(ReadFault::Kind::TooLarge);
            return -1;
        }
        // An interrupted read has taken nothing, so the loop simply repeats it.
        if (errno != EINTR) {
            fault = SystemFault(errno);
            return -1;
        }
    }
}

void InputFile::close()
{
    // Lets the destructor run after a failed open or an earlier close without closing a handle
    // twice.
    if (m_handle < 0)
        return;
#ifdef _WIN32
    _close(m_handle);
#else
    ::close(m_handle);
#endif
    m_handle = -1;
}

} // namespace zifarion
