#include "Report.h"

#include "LibraryReader.h"
#include "MemoText.h"
#include "TopicFill.h"

#include <array>

namespace zifarion {

void AssembleReport(const QList<const MemoText*>& blocks, MemoText& report)
{
    for (const MemoText* block : blocks)
        report.appendLine(block->text());
}

QString ComposeReport(const TopicInputs& inputs, const QString& todayText,
                      const TextLibrary& library)
{
    FolderReader reader(library);
    return ComposeReport(inputs, todayText, reader);
}

QString ComposeReport(const TopicInputs& inputs, const QString& todayText, LibraryReader& reader)
{
    std::array<MemoText, kTopics.size()> memos;
    TopicNumbersObserver nobody;
    QList<const MemoText*> blocks;
    for (std::size_t i = 0; i < kTopics.size(); ++i) {
        FillTopicMemo(kTopics[i].topic, inputs, todayText, memos[i], reader, nobody);
        blocks << &memos[i];
    }
    MemoText report;
    AssembleReport(blocks, report);
    return report.text();
}

} // namespace zifarion
