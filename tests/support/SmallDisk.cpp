/*
 * The constructor's mount attempt sets m_mounted, which decides whether the destructor unmounts
 * and whether makeReadOnly does anything, while fill uses up the space through a single file,
 * filler, that stays in the folder.
 */
#include "SmallDisk.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

SmallDisk::SmallDisk()
{
    const QByteArray path = QFile::encodeName(m_dir.path());
    m_mounted = m_dir.isValid() && ::mount("zifarion-test", path.constData(), "tmpfs",
                                           MS_NOSUID | MS_NODEV, "size=256k,mode=0755") == 0;
    if (!m_mounted)
        m_why = QStringLiteral("no small file system to fill (%1)")
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

SmallDisk::~SmallDisk()
{
    // This body runs before m_dir is destroyed, so the mount is detached before the folder is
    // removed.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool SmallDisk::makeReadOnly() const
{
    return m_mounted &&
           ::mount("zifarion-test", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

bool SmallDisk::fill(qint64 spare) const
{
    const int handle = ::open(QFile::encodeName(filePath(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (handle < 0)
        return false;
    const char block[4096] = {};
    // When 4096 bytes no longer go in, fewer still may, so the block is halved down to 1 byte.
    for (std::size_t size = sizeof block; size > 0; size /= 2)
        while (::write(handle, block, size) > 0) {
        }
    const off_t size = ::lseek(handle, 0, SEEK_END);
    // A spare of 16384 cuts that many bytes off the filler's end, so the filler must be longer
    // than that.
    const bool filled = spare == 0 || (size > spare && ::ftruncate(handle, size - spare) == 0);
    ::close(handle);
    return filled;
}
