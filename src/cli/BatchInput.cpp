/*
 * Cuts a C stream into numbered lines ended by LF, CR or CR LF. next() scans the buffer and calls
 * fill() for another chunk when it is used up, so a line may span several chunks.
 */
#include "BatchInput.h"

#include "core/Error.h"
#include "textlib/ErrorText.h"

#include <algorithm>
#include <cerrno>

namespace zifarion::cli {

namespace {
constexpr qsizetype kChunkSize = 65536;
}

// False means the end, which is remembered so the stream is not read again. Bytes that came before
// a read error are handed out first; the error is thrown when a read gives none.
bool BatchInput::fill()
{
    if (m_ended)
        return false;
    m_buffer.resize(kChunkSize);
    m_position = 0;
    const std::size_t count =
        std::fread(m_buffer.data(), 1, static_cast<std::size_t>(kChunkSize), m_stream);
    m_buffer.resize(static_cast<qsizetype>(count));
    if (count > 0)
        return true;
    if (std::ferror(m_stream))
        throw Error(SystemErrorText(errno));
    m_ended = true;
    return false;
}

bool BatchInput::next(Line& line)
{
    line.bytes.resize(0); // keeps its memory for the next line
    line.cut = false;
    bool begun = false;
    for (;;) {
        if (m_position == m_buffer.size() && !fill()) {
            if (!begun)
                return false;
            break;
        }
        // The LF of a CR LF is skipped on the following call, as it may lie in the next chunk. It
        // does not begin a line, so "a\r\n" gives one line, not two.
        if (m_afterCarriageReturn) {
            m_afterCarriageReturn = false;
            if (m_buffer[m_position] == '\n') {
                ++m_position;
                continue;
            }
        }
        begun = true;
        const char* start = m_buffer.constData() + m_position;
        const char* end = m_buffer.constData() + m_buffer.size();
        const char* lineEnd = start;
        while (lineEnd != end && *lineEnd != '\n' && *lineEnd != '\r')
            ++lineEnd;
        // Bytes beyond kLongestLine are passed over but not kept, so memory stays bounded and the
        // next call starts at the next line.
        const qsizetype room = kLongestLine - line.bytes.size();
        const qsizetype length = lineEnd - start;
        line.bytes.append(start, std::min(length, room));
        line.cut = line.cut || length > room;
        m_position += length;
        if (lineEnd != end) {
            m_afterCarriageReturn = *lineEnd == '\r';
            ++m_position;
            break;
        }
    }
    line.number = ++m_number;
    return true;
}

} // namespace zifarion::cli
