/*
 * Turns a request into a finished report: it is calculated for the given day, a missing
 * calculation becomes an Error, and the result goes either to ComposeReport as text or to the
 * prepared reports as bytes.
 */
#include "RequestReport.h"

#include "core/Error.h"
#include "core/NameRule.h"
#include "textlib/PreparedReports.h"
#include "textlib/Report.h"

namespace zifarion::cli {

namespace {
Calculation Calculated(const Request& request, const QString& todayText)
{
    std::optional<Calculation> calculation = Calculate({request.name, request.dateText, todayText});
    // Both callers need a whole Calculation, so the empty case ends here and neither has to test
    // for it.
    if (!calculation)
        throw Error(kEnterNameWarning);
    return std::move(*calculation);
}
} // namespace

QString RequestReport(const Request& request, const QString& todayText, LibraryReader& reader)
{
    return ComposeReport(Calculated(request, todayText), reader);
}

QByteArray RequestReportBytes(const Request& request, const QString& todayText,
                              PreparedReports& reports)
{
    return reports.reportBytes(Calculated(request, todayText));
}

} // namespace zifarion::cli
