#pragma once

#include "SavedReport.h"
#include "TextLibrary.h"

#include "core/Calculation.h"

#include <QByteArray>

#include <exception>
#include <vector>

namespace zifarion {

// Saved reports made many at a time. Each text of the library is read once,
// the first time a report needs it, and kept as the bytes a saved report
// holds for it: its lines as the memo has them after the read, every line
// ended by CR LF, in the report's encoding. A report is then joined from
// these runs, the memo's rule for a line appended after text without a final
// break applied to each run as it is joined. What a report holds is byte for
// byte SavedReportBytes(ComposeReport(calculation, library), encoding); a
// text that could not be read fails every report that needs it, with the
// same error. For a library that does not change meanwhile.
class PreparedReports {
public:
    PreparedReports(const TextLibrary& library, ReportEncoding encoding);

    QByteArray reportBytes(const Calculation& calculation);

    // One text in one way of reading, as a report joins it.
    struct Run {
        QByteArray bytes;
        bool endsWithLineBreak = false; // the memo's text ends with CR LF
        std::exception_ptr error;       // the read ended with it
    };
    enum class ReadMode { WholeText, TextLines };
    const Run& run(const LibraryFile& file, ReadMode mode);
    // A line of the program's own, as the memo's appendLine adds it.
    QByteArray lineBytes(const QString& line) const;

private:
    struct Prepared {
        bool ready = false;
        Run run;
    };
    Run read(const LibraryFile& file, ReadMode mode) const;

    TextLibrary m_library;
    ReportEncoding m_encoding;
    // By the text's place in the catalogue, one array per way of reading.
    std::vector<Prepared> m_wholeTexts;
    std::vector<Prepared> m_textLines;
    // A text outside the catalogue is read every time.
    Run m_outside;
};

} // namespace zifarion
