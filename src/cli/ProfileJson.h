#pragma once

#include "core/NumberProfile.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zifarion::cli {

// One calculation as a single-line JSON object: the main window's numbers,
// the birth-date cycles of the topic windows for `todayText`, and the library
// files the calculation reads. Without a profile (an empty name) the numbers
// are null and no file is read, as the main window then shows nothing.
QByteArray ProfileJson(const QString& name, const QString& dateText, const QString& todayText,
                       const std::optional<NumberProfile>& profile);

// {"line": N, "error": "..."} for a batch line that could not be calculated.
QByteArray LineErrorJson(qint64 line, const QString& error);

} // namespace zifarion::cli
