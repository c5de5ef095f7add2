#pragma once

#include "BirthCycles.h"
#include "CalculationRequest.h"
#include "NumberProfile.h"

#include <optional>

namespace zifarion {

// Everything one calculation computes, with the steps that led to each
// number, as the main window and the topic windows compute it.
struct CalculationWorking {
    CalculationRequest request;
    NumberProfile profile;
    ProfileWorking profileSteps;
    Challenges challenges;
    DateCycleSteps challengeSteps;
    LifeStageNumbers lifeStages;
    DateCycleSteps lifeStageSteps;
    LifeStageAges ages;
    NumberSteps firstStageEnd;
    PersonalNumbers personal;
    PersonalSteps personalSteps;
};

// Calculates the request through the functions the windows use, noting every
// step. An empty name has no numbers and so no working.
std::optional<CalculationWorking> WorkCalculation(const CalculationRequest& request);

} // namespace zifarion
