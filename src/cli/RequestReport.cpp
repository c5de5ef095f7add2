#include "RequestReport.h"

#include "core/Error.h"
#include "core/NameRule.h"
#include "textlib/Report.h"

namespace zifarion::cli {

QString RequestReport(const Request& request, const QString& todayText, LibraryReader& reader)
{
    const std::optional<Calculation> calculation =
        Calculate({request.name, request.dateText, todayText});
    if (!calculation)
        throw Error(kEnterNameWarning);
    return ComposeReport(*calculation, reader);
}

} // namespace zifarion::cli
