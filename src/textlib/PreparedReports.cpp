#include "PreparedReports.h"

#include "LibraryReader.h"
#include "MemoText.h"

#include "core/LibraryCatalogue.h"
#include "core/TopicInputs.h"

namespace zifarion {

namespace {
const QString kLineBreak = QStringLiteral("\r\n");
constexpr QByteArrayView kLineBreakBytes("\r\n");

// One topic's block of the report, joined into `out` as its memo would be
// filled: a whole text replaces what the block holds, and each appended
// line or text goes after a line break, which is added first when the block
// holds text that does not end with one.
class RunSink final : public TopicSink {
public:
    RunSink(PreparedReports& prepared, QByteArray& out)
        : m_prepared(prepared), m_out(out), m_blockStart(out.size())
    {}

    void loadWholeText(const LibraryFile& file) override
    {
        const PreparedReports::Run& run =
            m_prepared.run(file, PreparedReports::ReadMode::WholeText);
        if (run.error)
            std::rethrow_exception(run.error);
        m_out.truncate(m_blockStart);
        m_out += run.bytes;
        m_endsWithLineBreak = run.endsWithLineBreak;
    }
    void appendTextLines(const LibraryFile& file) override
    {
        const PreparedReports::Run& run =
            m_prepared.run(file, PreparedReports::ReadMode::TextLines);
        if (run.error)
            std::rethrow_exception(run.error);
        if (!run.bytes.isEmpty())
            append(run.bytes);
    }
    void appendLine(const QString& line) override { append(m_prepared.lineBytes(line)); }

private:
    // Every run appended ends with a line break.
    void append(const QByteArray& bytes)
    {
        if (m_out.size() > m_blockStart && !m_endsWithLineBreak)
            m_out += kLineBreakBytes;
        m_out += bytes;
        m_endsWithLineBreak = true;
    }

    PreparedReports& m_prepared;
    QByteArray& m_out;
    qsizetype m_blockStart;
    bool m_endsWithLineBreak = false;
};
} // namespace

PreparedReports::PreparedReports(const TextLibrary& library, ReportEncoding encoding)
    : m_library(library), m_encoding(encoding),
      m_wholeTexts(static_cast<std::size_t>(LibraryCatalogue().size())),
      m_textLines(static_cast<std::size_t>(LibraryCatalogue().size()))
{}

QByteArray PreparedReports::reportBytes(const Calculation& calculation)
{
    // Each block is followed by a line break, as the report's memo appends
    // it as a line; the saved report then ends with that break.
    const ProfileInputs inputs(calculation.request, calculation.profile);
    QByteArray report;
    for (const TopicEntry& entry : kTopics) {
        RunSink sink(*this, report);
        SelectTopicTexts(entry.topic, inputs, calculation.cycles, sink);
        report += kLineBreakBytes;
    }
    return report;
}

const PreparedReports::Run& PreparedReports::run(const LibraryFile& file, ReadMode mode)
{
    if (file.index < 0) {
        m_outside = read(file, mode);
        return m_outside;
    }
    Prepared& prepared =
        (mode == ReadMode::WholeText ? m_wholeTexts
                                     : m_textLines)[static_cast<std::size_t>(file.index)];
    if (!prepared.ready) {
        prepared.run = read(file, mode);
        prepared.ready = true;
    }
    return prepared.run;
}

PreparedReports::Run PreparedReports::read(const LibraryFile& file, ReadMode mode) const
{
    FolderReader reader(m_library);
    MemoText memo;
    Run run;
    try {
        if (mode == ReadMode::WholeText)
            reader.loadWholeText(memo, file);
        else
            reader.appendTextLines(memo, file);
    } catch (...) {
        run.error = std::current_exception();
    }
    run.bytes = ReportTextBytes(memo.text(), m_encoding);
    run.endsWithLineBreak = memo.text().endsWith(kLineBreak);
    return run;
}

QByteArray PreparedReports::lineBytes(const QString& line) const
{
    return ReportTextBytes(line + kLineBreak, m_encoding);
}

} // namespace zifarion
