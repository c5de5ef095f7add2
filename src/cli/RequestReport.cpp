#include "RequestReport.h"

#include "core/Error.h"
#include "textlib/Report.h"

namespace zifarion::cli {

QString RequestReport(const Request& request, const QString& todayText, LibraryReader& reader)
{
    const std::optional<Calculation> calculation =
        Calculate({request.name, request.dateText, todayText});
    if (!calculation)
        throw Error(kEnterNameMessage);
    return ComposeReport(*calculation, reader);
}

} // namespace zifarion::cli
