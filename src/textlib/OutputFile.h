#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

class QSaveFile;

namespace zifarion {

// A file written as a save must write it, under exactly the name given:
// - a regular file, or a name that does not exist yet, is written beside it
//   and put in place only when every byte is written, so a failure (a full
//   disk) leaves the old file as it was; the old file's permissions stay.
//   Where the folder does not let a file be made beside it, an existing
//   file that may be written is written in place instead;
// - a FIFO or a character device (a terminal, /dev/null) is written into,
//   never replaced by a regular file;
// - anything else (a folder, a block device, a socket) is refused.
// Every failure throws Error: "Cannot create file "<absolute path>". <reason>"
// when the file cannot be made or opened, "Cannot write file "<absolute
// path>". <reason>" when its bytes cannot be written.
class OutputFile {
public:
    // A FIFO that no program reads yet: waiting holds a window forever, while
    // on the command line it is what a shell's redirection does.
    enum class FifoWithoutReader { Refuse, Wait };

    explicit OutputFile(const QString& path,
                        FifoWithoutReader fifoWithoutReader = FifoWithoutReader::Refuse);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Without commit() a file being replaced stays as it was.
    ~OutputFile();

    void write(QByteArrayView bytes);
    void commit();

private:
    [[noreturn]] void failWriting(const QString& reason);
    void openInPlace(FifoWithoutReader fifoWithoutReader);

    QString m_path;
    std::unique_ptr<QSaveFile> m_replacement;
    int m_handle = -1;
};

} // namespace zifarion
