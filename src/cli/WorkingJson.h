#pragma once

#include "JsonObject.h"

#include "core/Calculation.h"

namespace zifarion::cli {

// Appends the working of a calculation as the value of "working": each
// letter with its value, and for each number its operation, terms and the
// values of its reduction, the last being the number. The calculation holds
// its steps.
void AppendWorkingJson(JsonObject& json, const Calculation& calculation);

// Appends one number's steps as the value of `name`: its operation, terms and values.
void AppendNumberStepsJson(JsonObject& json, std::string_view name, const NumberSteps& steps);

} // namespace zifarion::cli
