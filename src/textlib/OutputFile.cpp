#include "OutputFile.h"

#include "ErrorText.h"

#include "core/Error.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zifarion {

namespace {
[[noreturn]] void FailCreating(const QString& path, const QString& reason)
{
    throw Error(QStringLiteral("Cannot create file \"%1\". %2")
                    .arg(AbsolutePath(path), ReasonText(reason)));
}

QString SystemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
} // namespace

OutputFile::OutputFile(const QString& path, FifoWithoutReader fifoWithoutReader) : m_path(path)
{
#ifndef _WIN32
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode)) {
            openInPlace(fifoWithoutReader);
            return;
        }
        FailCreating(path, S_ISDIR(status.st_mode)
                               ? SystemErrorText(EISDIR)
                               : QStringLiteral("Not a regular file, a FIFO or a terminal"));
    }
#else
    Q_UNUSED(fifoWithoutReader);
#endif
    m_replacement = std::make_unique<QSaveFile>(path);
    m_replacement->setDirectWriteFallback(true);
    // Unbuffered, so that a write that does not fit on the disk fails at once
    // with the system's reason rather than later without one.
    if (!m_replacement->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        FailCreating(path, m_replacement->errorString());
}

OutputFile::~OutputFile()
{
#ifndef _WIN32
    if (m_handle >= 0)
        ::close(m_handle);
#endif
}

void OutputFile::openInPlace(FifoWithoutReader fifoWithoutReader)
{
#ifndef _WIN32
    const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
    const bool wait = fifoWithoutReader == FifoWithoutReader::Wait;
    const QByteArray name = QFile::encodeName(m_path);
    do {
        m_handle = ::open(name.constData(), wait ? flags : flags | O_NONBLOCK);
    } while (m_handle < 0 && errno == EINTR);
    if (m_handle < 0) {
        FailCreating(m_path, errno == ENXIO ? QStringLiteral("No program reads from this FIFO")
                                            : SystemErrorText(errno));
    }
    // Opened without waiting; the writes wait for a slow reader all the same.
    ::fcntl(m_handle, F_SETFL, flags);
#else
    Q_UNUSED(fifoWithoutReader);
#endif
}

void OutputFile::write(QByteArrayView bytes)
{
    if (m_replacement) {
        if (m_replacement->write(bytes.data(), bytes.size()) != bytes.size())
            failWriting(m_replacement->errorString());
        return;
    }
#ifndef _WIN32
    while (!bytes.isEmpty()) {
        const ssize_t count = ::write(m_handle, bytes.data(), static_cast<size_t>(bytes.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            failWriting(SystemErrorText(count < 0 ? errno : EIO));
        bytes = bytes.sliced(count);
    }
#endif
}

void OutputFile::commit()
{
    if (m_replacement) {
        if (!m_replacement->flush() || m_replacement->error() != QFileDevice::NoError)
            failWriting(m_replacement->errorString());
        // Putting the file in place is where its name is first used, and
        // the saver says only "Unknown error" when that fails: the system
        // knows why.
        errno = 0;
        if (!m_replacement->commit()) {
            const int error = errno;
            FailCreating(m_path, error ? SystemErrorText(error) : m_replacement->errorString());
        }
        m_replacement.reset();
        return;
    }
#ifndef _WIN32
    const int handle = m_handle;
    m_handle = -1;
    if (::close(handle) != 0 && errno != EINTR)
        failWriting(SystemErrorText(errno));
#endif
}

void OutputFile::failWriting(const QString& reason)
{
    if (m_replacement)
        m_replacement->cancelWriting();
    throw Error(QStringLiteral("Cannot write file \"%1\". %2")
                    .arg(AbsolutePath(m_path), ReasonText(reason)));
}

} // namespace zifarion
