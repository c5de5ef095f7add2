#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

class QSaveFile;

namespace zifarion {

// A file written as a save must write it, under exactly the name given:
// - a regular file, or a name that does not exist yet, is written beside it
//   and put in place only when every byte is written, so a failure (a full
//   disk) leaves the old file as it was. The new file keeps the old one's
//   mode bits and, where the writer may set them, its owner and group, as an
//   editor's safe save does. A symbolic link stays a link: the file it leads
//   to is replaced. Where the folder does not let a file be made beside it,
//   an existing file that may be written is written in place instead, under
//   an advisory lock (flock) and cut to the length written, so writers at
//   once leave one whole report;
// - a FIFO or a character device (a terminal, /dev/null) is written into,
//   never replaced by a regular file;
// - anything else (a folder, a block device, a socket) is refused.
// Every failure throws Error: "Cannot create file "<absolute path>". <reason>"
// when the file cannot be made or opened, "Cannot write file "<absolute
// path>". <reason>" when its bytes cannot be written.
class OutputFile {
public:
    // What may stand under the name besides a regular file.
    enum class Accepts {
        // A FIFO or a character device; a FIFO that no program reads yet is
        // refused, for waiting would hold a window forever.
        StreamsWithoutWaiting,
        // The same, waiting for a FIFO's reader as a shell's redirection does.
        StreamsWaiting,
        // Nothing else, and no symbolic link either: one report of many in a
        // folder, where a FIFO would hold the batch and a link lead out of it.
        RegularFilesOnly,
    };

    explicit OutputFile(const QString& path, Accepts accepts = Accepts::StreamsWithoutWaiting);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Without commit() a file being replaced stays as it was.
    ~OutputFile();

    void write(QByteArrayView bytes);
    void commit();

private:
    [[noreturn]] void failWriting(const QString& reason);
#ifdef _WIN32
    std::unique_ptr<QSaveFile> m_replacement;
#else
    void openReplacement(const QByteArray& target);
    void openInPlace(const QByteArray& target, Accepts accepts, bool regularFile);
    void discard();

    QByteArray m_target;    // the file that is replaced or written into
    QByteArray m_temporary; // the new file beside it, until it takes its place
    int m_handle = -1;
    bool m_inPlaceFile = false; // a regular file written in place
    qint64 m_written = 0;
#endif
    QString m_path;
};

} // namespace zifarion
