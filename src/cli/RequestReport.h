#pragma once

#include "Request.h"

namespace zifarion {
class LibraryReader;
}

namespace zifarion::cli {

// The report the windows assemble for the request on `todayText`, its texts
// read by `reader`. Throws Error as the windows show it: a text that cannot
// be read, or "Введите имя!" for an empty name.
QString RequestReport(const Request& request, const QString& todayText, LibraryReader& reader);

} // namespace zifarion::cli
