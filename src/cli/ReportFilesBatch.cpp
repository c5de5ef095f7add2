/*
 * Saves the report of each batch line as a file, with the disk work done by a pool of threads.
 * take composes the report on the calling thread and queues its save, and m_lines holds one future
 * per line in the order taken. settleOldest waits for the front one and writes its message if it
 * failed. Messages and m_allGood are thus handled on the calling thread, and finish must be called
 * to settle the lines still waiting.
 */
#include "ReportFilesBatch.h"

#include "ReportFileName.h"
#include "RequestReport.h"

#include "core/Error.h"
#include "textlib/SavedReport.h"

#include <exception>
#include <memory>

#include <QCoreApplication>

namespace zifarion::cli {

namespace {
constexpr int kSavers = 16;
// Reports made and not yet saved: enough to keep every saver busy, few
// enough to hold little memory.
constexpr std::size_t kLinesOnTheirWay = 4 * kSavers;

// A future that is ready at once, so a line that failed before any save still waits its turn among
// the messages.
std::future<QString> Failed(const QString& reason)
{
    std::promise<QString> failure;
    failure.set_value(reason);
    return failure.get_future();
}
} // namespace

QString LineFailureText(const std::exception_ptr& exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const Error& error) {
        return ErrorBoxText(error.message());
    } catch (const std::exception& error) {
        return ErrorBoxText(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        return QStringLiteral("Unknown error.");
    }
}

ReportFilesBatch::ReportFilesBatch(const QString& folder, QString todayText,
                                   const TextLibrary& library, const Streams& streams,
                                   ReportEncoding encoding)
    : m_folder(folder.endsWith(u'/') ? folder : folder + u'/'), m_todayText(std::move(todayText)),
      m_reports(library, encoding), m_streams(streams)
{
    m_savers.setMaxThreadCount(kSavers);
}

// A batch cut short by an error still lets the saves under way end.
ReportFilesBatch::~ReportFilesBatch()
{
    m_savers.waitForDone();
}

void ReportFilesBatch::take(qint64 lineNumber, const Request& request)
{
    if (!request.error.isEmpty()) {
        m_lines.push_back({lineNumber, Failed(request.error)});
    } else {
        try {
            const QByteArray bytes = RequestReportBytes(request, m_todayText, m_reports);
            // A promise cannot be copied; shared, it can be held by the task however the pool
            // stores it.
            auto failure = std::make_shared<std::promise<QString>>();
            m_lines.push_back({lineNumber, failure->get_future()});
            // The task owns its bytes and path and uses nothing of this object, so m_reports needs
            // no lock.
            m_savers.start(
                [failure, bytes, path = m_folder + ReportFileName(lineNumber, request.name)] {
                    try {
                        FileOutput file(path, OutputFile::Accepts::RegularFilesOnly);
                        file.write(bytes);
                        file.finish();
                        // Set after finish(), so an empty text means that the file is complete.
                        failure->set_value(QString());
                    } catch (...) {
                        failure->set_value(LineFailureText(std::current_exception()));
                    }
                });
        } catch (...) {
            m_lines.push_back({lineNumber, Failed(LineFailureText(std::current_exception()))});
        }
    }
    // The 65th line waits here for the oldest save, which bounds the reports held in memory.
    while (m_lines.size() > kLinesOnTheirWay)
        settleOldest();
}

bool ReportFilesBatch::finish()
{
    while (!m_lines.empty())
        settleOldest();
    return m_allGood;
}

void ReportFilesBatch::settleOldest()
{
    Line line = std::move(m_lines.front());
    m_lines.pop_front();
    // Blocks until the save has ended.
    const QString failure = line.failure.get();
    if (failure.isEmpty())
        return;
    m_allGood = false;
    WriteMessage(m_streams, QCoreApplication::translate("zifarion-report", "line %1: %2")
                                .arg(line.number)
                                .arg(failure));
}

} // namespace zifarion::cli
