#include "TopicFill.h"

#include "MemoText.h"
#include "TextLibrary.h"
#include "TextReading.h"

namespace zifarion {

namespace {
// Reads each selected text into the memo as the selection asks for it.
class MemoSink final : public TopicSink {
public:
    MemoSink(MemoText& memo, const TextLibrary& library) : m_memo(memo), m_library(library) {}

    void loadWholeText(const LibraryFile& file) override
    {
        LoadWholeText(m_memo, m_library.pathOf(file));
    }
    void appendTextLines(const LibraryFile& file) override
    {
        AppendTextLines(m_memo, m_library.pathOf(file));
    }
    void appendLine(const QString& line) override { m_memo.appendLine(line); }

private:
    MemoText& m_memo;
    const TextLibrary& m_library;
};
} // namespace

void FillTopicMemo(Topic topic, const TopicInputs& inputs, const QString& todayText, MemoText& memo,
                   const TextLibrary& library, TopicNumbersObserver& observer)
{
    const bool replaces = ReplacesItsText(topic);
    if (replaces)
        memo.clear();
    const TopicNumbers numbers = ComputeTopicNumbers(topic, inputs, todayText, observer);
    if (!replaces && !memo.isEmpty())
        return;
    MemoSink sink(memo, library);
    SelectTopicTexts(topic, inputs, numbers, sink);
}

} // namespace zifarion
