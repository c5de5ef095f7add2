#pragma once

#include "JsonObject.h"

#include "core/Working.h"

namespace zifarion::cli {

// Appends the working of a calculation as the value of "working": each
// letter with its value, and for each number its operation, terms and the
// values of its reduction, the last being the number.
void AppendWorkingJson(JsonObject& json, const CalculationWorking& working);

} // namespace zifarion::cli
