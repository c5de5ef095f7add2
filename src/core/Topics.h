#pragma once

#include "BirthCycles.h"
#include "TopicInputs.h"
#include "TopicSink.h"

#include <array>

namespace zifarion {

// The nine topics of a report, each filled by one topic window.
enum class Topic {
    Destiny,
    BirthForce,
    Heart,
    Appearance,
    Reality,
    Planes,
    Challenges,
    LifeStages,
    Personal
};

// The order in which a calculation fills the topics and the report joins them.
inline constexpr std::array<Topic, 9> kReportTopics = {
    Topic::Destiny, Topic::BirthForce, Topic::Heart,      Topic::Appearance, Topic::Reality,
    Topic::Planes,  Topic::Challenges, Topic::LifeStages, Topic::Personal};

// The five core-number topics load one whole text and replace what they
// held; the others append their texts only while their memo is empty.
bool ReplacesItsText(Topic topic);

// Told each group of numbers a topic computes, as soon as it has them, so a
// window can show them even when a later step fails.
class TopicNumbersObserver {
public:
    virtual ~TopicNumbersObserver() = default;
    virtual void challenges(const Challenges&) {}
    virtual void lifeStageNumbers(const LifeStageNumbers&) {}
    virtual void lifeStageAges(const LifeStageAges&) {}
    virtual void personalNumbers(const PersonalNumbers&) {}
};

// What a topic computes from the fields (and today's date) before it reads.
struct TopicNumbers {
    Challenges challenges;
    LifeStageNumbers stageNumbers;
    LifeStageAges stageAges;
    PersonalNumbers personal;
};

TopicNumbers ComputeTopicNumbers(Topic topic, const TopicInputs& inputs, const QString& todayText,
                                 TopicNumbersObserver& observer);

// The topic's texts and lines, in order, into `sink`.
void SelectTopicTexts(Topic topic, const TopicInputs& inputs, const TopicNumbers& numbers,
                      TopicSink& sink);

} // namespace zifarion
