/*
 * Builds a report by filling a fresh memo for each topic in kTopics order and then joining them in
 * one memo. The library overload only wraps the library in a FolderReader.
 */
#include "Report.h"

#include "LibraryReader.h"
#include "MemoText.h"
#include "TopicFill.h"

#include "core/TopicInputs.h"

#include <array>

namespace zifarion {

void AssembleReport(const QList<const MemoText*>& blocks, MemoText& report)
{
    for (const MemoText* block : blocks)
        report.appendLine(block->text());
}

QString ComposeReport(const Calculation& calculation, const TextLibrary& library)
{
    FolderReader reader(library);
    return ComposeReport(calculation, reader);
}

QString ComposeReport(const Calculation& calculation, LibraryReader& reader)
{
    const ProfileInputs inputs(calculation.request, calculation.profile);
    // The blocks point into this array, so it must stay in scope until AssembleReport has run.
    std::array<MemoText, kTopics.size()> memos;
    QList<const MemoText*> blocks;
    for (std::size_t i = 0; i < kTopics.size(); ++i) {
        ReadTopicTexts(kTopics[i].topic, inputs, calculation.cycles, memos[i], reader);
        blocks << &memos[i];
    }
    MemoText report;
    AssembleReport(blocks, report);
    return report.text();
}

} // namespace zifarion
