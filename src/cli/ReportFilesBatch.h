#pragma once

#include "Batch.h"

#include "textlib/PreparedReports.h"
#include "textlib/SavedReport.h"

#include <QThreadPool>

#include <deque>
#include <exception>
#include <future>

namespace zifarion {
class TextLibrary;
}

namespace zifarion::cli {

// Why a line failed, whatever the exception: the program's own errors with
// their message, any other with its what(). A saving thread hands every
// failure back as its line's message, for one thrown from it would end the
// program.
QString LineFailureText(const std::exception_ptr& exception);

// A batch as reports: each line's report saved in `folder` as --out saves
// one, named by ReportFileName. The library is read once for the whole
// batch. A line that fails leaves no file and is named on standard error
// with its reason, in the order of the lines.
class ReportFilesBatch final : public BatchLines {
public:
    ReportFilesBatch(const QString& folder, QString todayText, const TextLibrary& library,
                     const Streams& streams, ReportEncoding encoding = ReportEncoding::Windows1251);
    ~ReportFilesBatch() override;
    void take(qint64 lineNumber, const Request& request) override;
    bool finish() override;

private:
    // A line on its way: empty once its file is in place, else why it failed.
    struct Line {
        qint64 number;
        std::future<QString> failure;
    };
    void settleOldest();

    QString m_folder;
    QString m_todayText;
    PreparedReports m_reports;
    Streams m_streams;
    bool m_allGood = true;
    std::deque<Line> m_lines;
    // Each save waits for the disk to hold the file; several at once keep the
    // disk busy while the next reports are made.
    QThreadPool m_savers;
};

} // namespace zifarion::cli
