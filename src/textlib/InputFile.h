#pragma once

#include <QString>

#include <optional>

namespace zifarion {

// What stopped a library file from being read: an error of the system, or a
// file that the library refuses to read at all.
struct ReadFault {
    enum class Kind {
        System,          // the system's error number is in `systemError`
        NotARegularFile, // a FIFO, a device or a socket: reading it may never end
        TooLarge,        // more than kLargestLibraryFile bytes
    };
    Kind kind = Kind::System;
    int systemError = 0;
};

// No interpretation text comes near this; a file beyond it is a mistake
// (a device, a log, a disk image) that would otherwise fill the memory.
inline constexpr qint64 kLargestLibraryFile = 16 * 1024 * 1024;

// The text that names a fault in the middle of a message, without trailing
// spaces, line breaks or periods.
QString ReadFaultText(const ReadFault& fault);

// A library file opened for reading only, closed when it goes out of scope.
// Opening never waits (a FIFO without a writer would hold the program
// forever), and only a regular file of at most kLargestLibraryFile bytes is
// read. Other readers are welcome; on Windows writers are refused meanwhile.
class InputFile {
public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile() { close(); }

    // Nothing when the file is open. A folder is refused with EISDIR as the
    // platforms that cannot open one refuse it.
    std::optional<ReadFault> open(const QString& path);

    // The number of bytes read into `buffer`, 0 at the end of the file, or
    // -1 with `fault` set; a file that grows past the limit while it is read
    // is refused as well.
    qsizetype read(char* buffer, qsizetype size, ReadFault& fault);

private:
    void close();

    int m_handle = -1;
    qint64 m_total = 0;
};

} // namespace zifarion
