#pragma once

#include "core/LibraryFile.h"

namespace zifarion {

class MemoText;
class TextLibrary;

// Reads the library's texts into memos as the topic windows read them:
// loadWholeText as LoadWholeText, appendTextLines as AppendTextLines, with
// the same results and the same errors.
class LibraryReader {
public:
    virtual ~LibraryReader() = default;
    virtual void loadWholeText(MemoText& memo, const LibraryFile& file) = 0;
    virtual void appendTextLines(MemoText& memo, const LibraryFile& file) = 0;
};

// Reads each text from the library's folder whenever it is asked for, so a
// text changed meanwhile is read as it now is.
class FolderReader final : public LibraryReader {
public:
    explicit FolderReader(const TextLibrary& library) : m_library(library) {}
    void loadWholeText(MemoText& memo, const LibraryFile& file) override;
    void appendTextLines(MemoText& memo, const LibraryFile& file) override;

private:
    const TextLibrary& m_library;
};

} // namespace zifarion
