#pragma once

#include "LibraryReader.h"

#include <QHash>
#include <QString>

#include <exception>

namespace zifarion {

// Reads each text of the library once, the first time it is asked for, and
// gives every later reader what that read gave: the same text, or the same
// error again (a missing text fails every report that needs it). For many
// reports from one library that does not change meanwhile.
class CachedLibraryReader final : public LibraryReader {
public:
    explicit CachedLibraryReader(const TextLibrary& library) : m_folder(library) {}
    void loadWholeText(MemoText& memo, const LibraryFile& file) override;
    void appendTextLines(MemoText& memo, const LibraryFile& file) override;

private:
    // What one way of reading a text gave: the text it left in an empty memo,
    // and the error it ended with, if any.
    struct Read {
        QString text;
        std::exception_ptr error;
    };
    using Reads = QHash<QString, Read>;

    template <typename ReadInto>
    const Read& readOnce(Reads& reads, const LibraryFile& file, ReadInto readInto);

    FolderReader m_folder;
    Reads m_wholeTexts;
    Reads m_textLines;
};

} // namespace zifarion
