#pragma once

#include <QString>
#include <QTemporaryDir>

// A file system of its own for one test, small enough to fill in an instant:
// a tmpfs mounted in a temporary folder and unmounted afterwards. Only root
// may mount; elsewhere mounted() is false and why() says so.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    const QString& why() const { return m_why; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Takes every byte that is left but `spare`, so that a write of more than
    // `spare` bytes is cut short and the next one fails for lack of space.
    // False when the disk could not be filled so.
    bool fill(qint64 spare = 0) const;
    // Mounts it again only for reading, as a read-only medium is: not even
    // root may make a file there. False when it could not be done.
    bool makeReadOnly() const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};
