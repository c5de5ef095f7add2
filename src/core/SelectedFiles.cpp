/*
 * Lists the library texts of a calculation by running each topic's selection against a sink that
 * records the files it is handed and opens none. The list follows the order of kTopics, and a text
 * selected twice is listed twice.
 */
#include "SelectedFiles.h"

#include "Topics.h"

namespace zifarion {

namespace {
class RecordingSink final : public TopicSink {
public:
    explicit RecordingSink(QList<LibraryFile>& files) : m_files(files) {}
    void loadWholeText(const LibraryFile& file) override { m_files << file; }
    void appendTextLines(const LibraryFile& file) override { m_files << file; }
    // A line handed over as plain text belongs to no library file, so it leaves no trace in the
    // list.
    void appendLine(const QString&) override {}

private:
    // Refers to the caller's list, which must outlive the sink.
    QList<LibraryFile>& m_files;
};
} // namespace

QList<LibraryFile> SelectedFiles(const TopicInputs& inputs, const QString& todayText,
                                 TopicNumbersObserver* observer)
{
    QList<LibraryFile> files;
    RecordingSink sink(files);
    TopicNumbersObserver nobody;
    for (const TopicEntry& entry : kTopics) {
        // The numbers come first because the selection below takes them as input; the observer
        // hears of them even if the topic then selects nothing.
        const TopicNumbers numbers =
            ComputeTopicNumbers(entry.topic, inputs, todayText, observer ? *observer : nobody);
        SelectTopicTexts(entry.topic, inputs, numbers, sink);
    }
    return files;
}

} // namespace zifarion
