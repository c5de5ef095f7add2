#pragma once

#include "CalculationRequest.h"
#include "CalculationSteps.h"
#include "LibrarySelection.h"
#include "NumberProfile.h"
#include "Topics.h"

#include <optional>

namespace zifarion {

// Everything one calculation gives: the numbers the main window shows, those
// the topic windows compute from them, the library texts the topics select
// in reading order and, when asked for, the steps that led to each number.
struct Calculation {
    CalculationRequest request;
    NumberProfile profile;
    TopicNumbers cycles;
    LibrarySelection files;
    std::optional<CalculationSteps> steps;
};

enum class WithSteps { No, Yes };

// Calculates the request as the main window and then each topic window do.
// An empty name has no numbers and so no calculation.
std::optional<Calculation> Calculate(const CalculationRequest& request,
                                     WithSteps withSteps = WithSteps::No);

} // namespace zifarion
