/*
 * Looks up a file's path in the library on each call and passes it to the matching reading
 * function.
 */
#include "LibraryReader.h"

#include "TextLibrary.h"
#include "TextReading.h"

namespace zifarion {

void FolderReader::loadWholeText(MemoText& memo, const LibraryFile& file)
{
    LoadWholeText(memo, m_library.pathOf(file));
}

void FolderReader::appendTextLines(MemoText& memo, const LibraryFile& file)
{
    AppendTextLines(memo, m_library.pathOf(file));
}

} // namespace zifarion
