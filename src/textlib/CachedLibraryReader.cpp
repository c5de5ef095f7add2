#include "CachedLibraryReader.h"

#include "MemoText.h"

namespace zifarion {

template <typename ReadInto>
const CachedLibraryReader::Read&
CachedLibraryReader::readOnce(Reads& reads, const LibraryFile& file, ReadInto readInto)
{
    const QString path = file.relativePath();
    if (const auto found = reads.constFind(path); found != reads.constEnd())
        return *found;
    MemoText memo;
    Read read;
    try {
        readInto(memo);
    } catch (...) {
        read.error = std::current_exception();
    }
    read.text = memo.text();
    return *reads.insert(path, read);
}

void CachedLibraryReader::loadWholeText(MemoText& memo, const LibraryFile& file)
{
    const Read& read = readOnce(
        m_wholeTexts, file, [this, &file](MemoText& into) { m_folder.loadWholeText(into, file); });
    if (read.error)
        std::rethrow_exception(read.error);
    memo.setText(read.text);
}

void CachedLibraryReader::appendTextLines(MemoText& memo, const LibraryFile& file)
{
    const Read& read = readOnce(
        m_textLines, file, [this, &file](MemoText& into) { m_folder.appendTextLines(into, file); });
    // Read into an empty memo, the lines are each followed by CR LF; appended
    // as one line without the last break they give what appending them one
    // by one gives. Lines read before an error are appended too.
    if (!read.text.isEmpty())
        memo.appendLine(read.text.chopped(2));
    if (read.error)
        std::rethrow_exception(read.error);
}

} // namespace zifarion
