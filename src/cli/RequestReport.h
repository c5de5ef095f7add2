#pragma once

#include "Request.h"

#include <QByteArray>

namespace zifarion {
class LibraryReader;
class PreparedReports;
} // namespace zifarion

namespace zifarion::cli {

// The report the windows assemble for the request on `todayText`, its texts
// read by `reader`. Throws Error as the windows show it: a text that cannot
// be read, or "Введите имя!" for an empty name.
QString RequestReport(const Request& request, const QString& todayText, LibraryReader& reader);

// The same report as its file holds it, joined from `reports`' prepared texts.
QByteArray RequestReportBytes(const Request& request, const QString& todayText,
                              PreparedReports& reports);

} // namespace zifarion::cli
