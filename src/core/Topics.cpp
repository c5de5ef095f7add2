#include "Topics.h"

#include "CoreNumberTopics.h"
#include "PlaneTopics.h"

namespace zifarion {

namespace {
CoreNumber CoreNumberOf(Topic topic)
{
    return static_cast<CoreNumber>(static_cast<int>(topic) - static_cast<int>(Topic::Destiny));
}

const QString& CoreNumberField(Topic topic, const TopicInputs& inputs)
{
    switch (topic) {
    case Topic::BirthForce:
        return inputs.birthForce;
    case Topic::Heart:
        return inputs.heart;
    case Topic::Appearance:
        return inputs.appearance;
    case Topic::Reality:
        return inputs.reality;
    default:
        return inputs.destiny;
    }
}
} // namespace

bool ReplacesItsText(Topic topic)
{
    return topic <= Topic::Reality;
}

TopicNumbers ComputeTopicNumbers(Topic topic, const TopicInputs& inputs, const QString& todayText,
                                 TopicNumbersObserver& observer)
{
    TopicNumbers numbers;
    switch (topic) {
    case Topic::Challenges:
        numbers.challenges = ComputeChallenges(inputs.birthDate);
        observer.challenges(numbers.challenges);
        break;
    case Topic::LifeStages:
        numbers.stageNumbers = ComputeLifeStageNumbers(inputs.birthDate);
        observer.lifeStageNumbers(numbers.stageNumbers);
        numbers.stageAges = ComputeLifeStageAges(inputs.birthForce);
        observer.lifeStageAges(numbers.stageAges);
        break;
    case Topic::Personal:
        numbers.personal = ComputePersonalNumbers(inputs.birthDate, todayText);
        observer.personalNumbers(numbers.personal);
        break;
    default:
        break;
    }
    return numbers;
}

void SelectTopicTexts(Topic topic, const TopicInputs& inputs, const TopicNumbers& numbers,
                      TopicSink& sink)
{
    switch (topic) {
    case Topic::Planes:
        SelectPlaneAndIntensityTexts(inputs, sink);
        break;
    case Topic::Challenges:
        SelectChallengeTexts(numbers.challenges, static_cast<int>(inputs.name.size()), sink);
        break;
    case Topic::LifeStages:
        SelectLifeStageTexts(numbers.stageNumbers, numbers.stageAges, sink);
        break;
    case Topic::Personal:
        SelectPersonalTexts(numbers.personal, sink);
        break;
    default:
        SelectCoreNumberText(CoreNumberOf(topic), CoreNumberField(topic, inputs), sink);
        break;
    }
}

} // namespace zifarion
