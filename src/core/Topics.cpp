/*
 * Runs a topic in two stages: ComputeTopicNumbers derives the numbers it needs, then
 * SelectTopicTexts sends its texts to the sink. Both must be given the same topic, since only that
 * topic's group in TopicNumbers is filled. The kTopics table decides which topics are core
 * numbers.
 */
#include "Topics.h"

#include "CoreNumberTopics.h"
#include "PlaneTopics.h"

#include <algorithm>

namespace zifarion {

const TopicEntry& EntryOf(Topic topic)
{
    // The result is dereferenced without a check, so every Topic value needs an entry in kTopics.
    return *std::find_if(kTopics.begin(), kTopics.end(),
                         [topic](const TopicEntry& entry) { return entry.topic == topic; });
}

QString CaptionOf(Topic topic)
{
    const std::u16string_view caption = EntryOf(topic).caption;
    // The length is passed explicitly because a string view does not promise a terminating zero.
    return QString::fromUtf16(caption.data(), static_cast<qsizetype>(caption.size()));
}

bool ReplacesItsText(Topic topic)
{
    return EntryOf(topic).coreNumber.has_value();
}

TopicNumbers ComputeTopicNumbers(Topic topic, const TopicInputs& inputs, const QString& todayText,
                                 TopicNumbersObserver& observer, CalculationSteps* steps)
{
    TopicNumbers numbers;
    switch (topic) {
    case Topic::Challenges:
        numbers.challenges =
            ComputeChallenges(inputs.birthDateText(), steps ? &steps->challenges : nullptr);
        observer.challenges(numbers.challenges);
        break;
    case Topic::LifeStages:
        numbers.stageNumbers =
            ComputeLifeStageNumbers(inputs.birthDateText(), steps ? &steps->lifeStages : nullptr);
        observer.lifeStageNumbers(numbers.stageNumbers);
        // The birth force is read only after the observer has the stage numbers. If that field
        // holds no number, the read throws and the stage numbers have already been reported.
        numbers.stageAges = ComputeLifeStageAges(inputs.number(ProfileNumber::BirthForce),
                                                 steps ? &steps->firstStageEnd : nullptr);
        observer.lifeStageAges(numbers.stageAges);
        break;
    case Topic::Personal:
        numbers.personal = ComputePersonalNumbers(inputs.birthDateText(), todayText,
                                                  steps ? &steps->personal : nullptr);
        observer.personalNumbers(numbers.personal);
        break;
    // Core numbers and planes read their inputs directly while selecting, so nothing is computed
    // for them.
    default:
        break;
    }
    return numbers;
}

void SelectTopicTexts(Topic topic, const TopicInputs& inputs, const TopicNumbers& numbers,
                      TopicSink& sink)
{
    // A core number needs just its shelf and value, so it is done before the switch, which handles
    // the other topics.
    if (const std::optional<CoreNumberSource>& core = EntryOf(topic).coreNumber) {
        SelectCoreNumberText(core->shelf, inputs.number(core->number), sink);
        return;
    }
    switch (topic) {
    case Topic::Planes:
        SelectPlaneAndIntensityTexts(inputs, sink);
        break;
    case Topic::Challenges:
        SelectChallengeTexts(numbers.challenges, static_cast<int>(inputs.nameText().size()), sink);
        break;
    case Topic::LifeStages:
        SelectLifeStageTexts(numbers.stageNumbers, numbers.stageAges, sink);
        break;
    case Topic::Personal:
        SelectPersonalTexts(numbers.personal, sink);
        break;
    default:
        break;
    }
}

} // namespace zifarion
