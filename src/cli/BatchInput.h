#pragma once

#include <QByteArray>

#include <cstdio>

namespace zifarion::cli {

// The lines of a batch, read from a stream until the system says that it has
// ended, so that pipes, terminals and /dev/stdin give every line. CR, LF and
// CR LF each end a line.
class BatchInput {
public:
    // More than any name and date can take; of a longer line only this much
    // is kept, so that one endless line cannot fill the memory.
    static constexpr qsizetype kLongestLine = 4096;

    struct Line {
        QByteArray bytes; // without the line break
        bool cut = false; // the line was longer than kLongestLine
        qint64 number = 0;
    };

    explicit BatchInput(std::FILE* stream) : m_stream(stream) {}

    // The next line, or false at the end of the input. Throws Error with the
    // system's reason when the input cannot be read.
    bool next(Line& line);

private:
    bool fill();

    std::FILE* m_stream;
    QByteArray m_buffer;
    qsizetype m_position = 0;
    bool m_ended = false;
    bool m_afterCarriageReturn = false;
    qint64 m_number = 0;
};

} // namespace zifarion::cli
