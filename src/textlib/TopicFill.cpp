/*
 * Fills a topic window's memo. A topic that replaces its text has the memo cleared first; then the
 * numbers are computed, and the topic's selection drives a sink that hands files to the reader and
 * ready lines straight to the memo. The sink holds references, so memo and reader must outlive the
 * selection.
 */
#include "TopicFill.h"

#include "LibraryReader.h"
#include "MemoText.h"

namespace zifarion {

namespace {
// Reads each selected text into the memo as the selection asks for it.
class MemoSink final : public TopicSink {
public:
    MemoSink(MemoText& memo, LibraryReader& reader) : m_memo(memo), m_reader(reader) {}

    void loadWholeText(const LibraryFile& file) override { m_reader.loadWholeText(m_memo, file); }
    void appendTextLines(const LibraryFile& file) override
    {
        m_reader.appendTextLines(m_memo, file);
    }
    void appendLine(const QString& line) override { m_memo.appendLine(line); }

private:
    MemoText& m_memo;
    LibraryReader& m_reader;
};
} // namespace

void FillTopicMemo(Topic topic, const TopicInputs& inputs, const QString& todayText, MemoText& memo,
                   const TextLibrary& library, TopicNumbersObserver& observer)
{
    const bool replaces = ReplacesItsText(topic);
    if (replaces)
        memo.clear();
    const TopicNumbers numbers = ComputeTopicNumbers(topic, inputs, todayText, observer);
    // Leaves only after the numbers are computed, so the observer takes part even when a filled
    // memo keeps its text.
    if (!replaces && !memo.isEmpty())
        return;
    FolderReader reader(library);
    ReadTopicTexts(topic, inputs, numbers, memo, reader);
}

void ReadTopicTexts(Topic topic, const TopicInputs& inputs, const TopicNumbers& numbers,
                    MemoText& memo, LibraryReader& reader)
{
    MemoSink sink(memo, reader);
    SelectTopicTexts(topic, inputs, numbers, sink);
}

} // namespace zifarion
