#pragma once

#include "LibraryFile.h"

#include <QString>

namespace zifarion {

// Where a topic's selection goes, step by step: the windows read each chosen
// text into a memo as it comes, other callers may only record the choices.
class TopicSink {
public:
    virtual ~TopicSink() = default;

    // The whole file replaces what the memo holds.
    virtual void loadWholeText(const LibraryFile& file) = 0;
    // Each line of the file is appended as a line of its own.
    virtual void appendTextLines(const LibraryFile& file) = 0;
    // One line of the program's own, such as a heading.
    virtual void appendLine(const QString& line) = 0;
    // False for a sink that only notes which texts are chosen: the lines of
    // the program's own are then not made for it.
    virtual bool takesLines() const { return true; }

    // The text line by line, for UseFileOn.
    auto appendingTextLines()
    {
        return [this](const LibraryFile& file) { appendTextLines(file); };
    }
};

} // namespace zifarion
