#pragma once

#include "core/NumberProfile.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zifarion::cli
{

// One calculation as a single-line JSON object; the numbers are null when
// there is no profile (an empty name), as the main window then shows none.
QByteArray ProfileJson(const QString& name, const QString& dateText,
                       const std::optional<NumberProfile>& profile);

// {"line": N, "error": "..."} for a batch line that could not be calculated.
QByteArray LineErrorJson(qint64 line, const QString& error);

} // namespace zifarion::cli
