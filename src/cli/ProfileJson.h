#pragma once

#include "core/Calculation.h"

#include <QString>

#include <optional>
#include <string>

namespace zifarion::cli {

// Appends one calculation as a single-line JSON object: the main window's
// numbers, the birth-date cycles of the topic windows, the library files the
// calculation reads and, `withWorking`, the steps of the working (which the
// calculation then holds). Without a calculation (an empty name) the numbers
// are null and no file is read, as the main window then shows nothing.
void AppendProfileJson(std::string& out, const CalculationRequest& request,
                       const std::optional<Calculation>& calculation, bool withWorking = false);

// Appends {"line": N, "error": "..."} for a batch line that could not be
// calculated.
void AppendLineErrorJson(std::string& out, qint64 line, const QString& error);

// The keys of an object as the help lists them: "name, birthDate, … and files".
QString ProfileJsonKeysText();

} // namespace zifarion::cli
