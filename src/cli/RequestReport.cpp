#include "RequestReport.h"

#include "core/Error.h"
#include "core/NumberProfile.h"
#include "core/TopicInputs.h"
#include "textlib/Report.h"

#include <optional>

namespace zifarion::cli {

QString RequestReport(const Request& request, const QString& todayText, LibraryReader& reader)
{
    const std::optional<NumberProfile> profile =
        CalculateNumberProfile(request.name, request.dateText);
    if (!profile)
        throw Error(QStringLiteral("Введите имя!"));
    return ComposeReport(InputsFor(request.name, request.dateText, profile), todayText, reader);
}

} // namespace zifarion::cli
