#include "OutputFile.h"

#include "ErrorText.h"

#include "core/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdlib>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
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
} // namespace

void OutputFile::failWriting(const QString& reason)
{
#ifdef _WIN32
    if (m_replacement)
        m_replacement->cancelWriting();
#else
    discard();
#endif
    throw Error(QStringLiteral("Cannot write file \"%1\". %2")
                    .arg(AbsolutePath(m_path), ReasonText(reason)));
}

#ifdef _WIN32

OutputFile::OutputFile(const QString& path, Accepts) : m_path(path)
{
    m_replacement = std::make_unique<QSaveFile>(path);
    m_replacement->setDirectWriteFallback(true);
    // Unbuffered, so that a write that does not fit on the disk fails at once
    // with the system's reason rather than later without one.
    if (!m_replacement->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        FailCreating(path, m_replacement->errorString());
}

OutputFile::~OutputFile() = default;

void OutputFile::write(QByteArrayView bytes)
{
    if (m_replacement->write(bytes.data(), bytes.size()) != bytes.size())
        failWriting(m_replacement->errorString());
}

void OutputFile::commit()
{
    if (!m_replacement->flush() || m_replacement->error() != QFileDevice::NoError)
        failWriting(m_replacement->errorString());
    errno = 0;
    if (!m_replacement->commit()) {
        const int error = errno;
        FailCreating(m_path, error ? SystemErrorText(error) : m_replacement->errorString());
    }
}

#else

namespace {
int OpenRetrying(const QByteArray& name, int flags, mode_t mode = 0)
{
    int handle;
    do {
        handle = ::open(name.constData(), flags, mode);
    } while (handle < 0 && errno == EINTR);
    return handle;
}

// The new file takes the old one's owner and group where the writer may give
// them (root may; another user at most a group of their own), then its mode
// bits, since a change of owner clears the set-user and set-group bits.
void TakeOwnerAndMode(int handle, const struct stat& old)
{
    struct stat now {};
    if (::fstat(handle, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
        const bool ownerTaken = ::fchown(handle, old.st_uid, old.st_gid) == 0 ||
                                ::fchown(handle, static_cast<uid_t>(-1), old.st_gid) == 0;
        Q_UNUSED(ownerTaken);
    }
    ::fchmod(handle, old.st_mode & 07777);
}

// The name that a symbolic link finally leads to, the path itself for
// anything else; a dangling link, whose file does not exist yet, stays as it is.
QByteArray FileBehind(const QString& path, const QByteArray& name, bool& danglingLink)
{
    danglingLink = false;
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return name;
    char* resolved = ::realpath(name.constData(), nullptr);
    if (!resolved) {
        if (errno != ENOENT)
            FailCreating(path, SystemErrorText(errno)); // a loop, a folder that may not be read
        danglingLink = true;
        return name;
    }
    QByteArray target(resolved);
    std::free(resolved);
    return target;
}
} // namespace

OutputFile::OutputFile(const QString& path, Accepts accepts) : m_path(path)
{
    const QByteArray name = QFile::encodeName(path);
    if (accepts == Accepts::RegularFilesOnly) {
        struct stat link {};
        if (::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            FailCreating(path, QStringLiteral("A symbolic link, which is not followed here"));
    }
    bool danglingLink = false;
    const QByteArray target = FileBehind(path, name, danglingLink);
    if (danglingLink) {
        openInPlace(name, accepts, true);
        return;
    }
    struct stat status {};
    if (::stat(target.constData(), &status) != 0) {
        if (errno != ENOENT)
            FailCreating(path, SystemErrorText(errno));
        openReplacement(target);
        return;
    }
    if (S_ISREG(status.st_mode)) {
        openReplacement(target);
        return;
    }
    if (S_ISDIR(status.st_mode))
        FailCreating(path, SystemErrorText(EISDIR));
    if (accepts == Accepts::RegularFilesOnly)
        FailCreating(path, QStringLiteral("Not a regular file"));
    if (!S_ISFIFO(status.st_mode) && !S_ISCHR(status.st_mode))
        FailCreating(path, QStringLiteral("Not a regular file, a FIFO or a terminal"));
    openInPlace(target, accepts, false);
}

OutputFile::~OutputFile()
{
    discard();
}

void OutputFile::discard()
{
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

// The new file is made beside the old one, under a hidden name no file has.
// It starts readable by its writer alone and gets the old file's mode once
// it has its owner; a new name gets what the umask leaves of rw-rw-rw-.
void OutputFile::openReplacement(const QByteArray& target)
{
    struct stat old {};
    const bool replacing = ::stat(target.constData(), &old) == 0;
    const QFileInfo file(QFile::decodeName(target));
    const QByteArray prefix =
        QFile::encodeName(file.path() + QStringLiteral("/.") + file.fileName() + u'.');
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        const QByteArray candidate =
            prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        m_handle = OpenRetrying(candidate, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                                replacing ? 0600 : 0666);
        if (m_handle >= 0) {
            m_temporary = candidate;
            break;
        }
        error = errno;
    }
    if (m_handle < 0) {
        // A folder that takes no new file may still hold a file that may be written.
        if (replacing && (error == EACCES || error == EPERM)) {
            openInPlace(target, Accepts::RegularFilesOnly, true);
            return;
        }
        FailCreating(m_path, SystemErrorText(error));
    }
    m_target = target;
    if (replacing)
        TakeOwnerAndMode(m_handle, old);
}

void OutputFile::openInPlace(const QByteArray& target, Accepts accepts, bool regularFile)
{
    int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
    if (regularFile)
        flags |= O_CREAT;
    if (accepts == Accepts::RegularFilesOnly)
        flags |= O_NOFOLLOW;
    const bool wait = accepts == Accepts::StreamsWaiting;
    m_handle = OpenRetrying(target, wait ? flags : flags | O_NONBLOCK, 0666);
    if (m_handle < 0) {
        FailCreating(m_path, errno == ENXIO ? QStringLiteral("No program reads from this FIFO")
                                            : SystemErrorText(errno));
    }
    // Opened without waiting; the writes wait for a slow reader all the same.
    ::fcntl(m_handle, F_SETFL, flags & ~O_CREAT);
    m_inPlaceFile = regularFile;
    if (regularFile) {
        // Other writers of this file wait until this one has written it whole.
        int locked;
        do {
            locked = ::flock(m_handle, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0)
            FailCreating(m_path, SystemErrorText(errno));
    }
}

void OutputFile::write(QByteArrayView bytes)
{
    // A write may take only part of the bytes (the disk fills up, a signal
    // comes): the rest is written next, until the system says why it cannot.
    while (!bytes.isEmpty()) {
        const ssize_t count = ::write(m_handle, bytes.data(), static_cast<size_t>(bytes.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            failWriting(SystemErrorText(count < 0 ? errno : EIO));
        m_written += count;
        bytes = bytes.sliced(count);
    }
}

void OutputFile::commit()
{
    // An old report that was longer leaves no tail after the new one.
    if (m_inPlaceFile && ::ftruncate(m_handle, m_written) != 0)
        failWriting(SystemErrorText(errno));
    if ((m_inPlaceFile || !m_temporary.isEmpty()) && ::fdatasync(m_handle) != 0 && errno != EINVAL)
        failWriting(SystemErrorText(errno));
    const int handle = m_handle;
    m_handle = -1;
    if (::close(handle) != 0 && errno != EINTR)
        failWriting(SystemErrorText(errno));
    if (m_temporary.isEmpty())
        return;
    if (::rename(m_temporary.constData(), m_target.constData()) != 0) {
        const int error = errno;
        discard();
        FailCreating(m_path, SystemErrorText(error));
    }
    m_temporary.clear();
}

#endif

} // namespace zifarion
