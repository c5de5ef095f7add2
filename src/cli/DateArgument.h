#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace zifarion::cli {

// A date given as DD.MM.YYYY that exists in the calendar; nothing otherwise.
std::optional<QDate> ParseDateArgument(const QString& text);

} // namespace zifarion::cli
