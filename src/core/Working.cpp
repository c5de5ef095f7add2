/*
 * Runs the whole calculation for one request, gathering results and steps in one object. The
 * profile comes first because the life stage ages need its birth force.
 */
#include "Working.h"

namespace zifarion {

std::optional<CalculationWorking> WorkCalculation(const CalculationRequest& request)
{
    CalculationWorking working;
    working.request = request;
    const std::optional<NumberProfile> profile =
        CalculateNumberProfile(request.name, request.birthDate, &working.profileSteps);
    // Without a profile nothing further is computed, and the steps noted so far are dropped with
    // `working`.
    if (!profile)
        return std::nullopt;
    working.profile = *profile;
    working.challenges = ComputeChallenges(request.birthDate, &working.challengeSteps);
    working.lifeStages = ComputeLifeStageNumbers(request.birthDate, &working.lifeStageSteps);
    // The life stage window reads the birth force as the main window shows it.
    working.ages =
        ComputeLifeStageAges(QString::number(profile->birthForce), &working.firstStageEnd);
    working.personal =
        ComputePersonalNumbers(request.birthDate, request.today, &working.personalSteps);
    return working;
}

} // namespace zifarion
