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

    // Takes every byte that is left, so the next write fails for lack of space.
    void fill() const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};
