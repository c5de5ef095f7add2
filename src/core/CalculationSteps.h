#pragma once

#include "BirthCycles.h"
#include "NumberProfile.h"

namespace zifarion {

// The steps that led to each number of a calculation.
struct CalculationSteps {
    ProfileWorking profile;
    DateCycleSteps challenges;
    DateCycleSteps lifeStages;
    NumberSteps firstStageEnd;
    PersonalSteps personal;
};

} // namespace zifarion
