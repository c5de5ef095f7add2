#pragma once

#include "BirthCycles.h"
#include "CalculationSteps.h"
#include "LibraryCatalogue.h"
#include "TopicInputs.h"
#include "TopicSink.h"

#include <array>
#include <optional>
#include <string_view>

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

// A number whose meaning is one whole text: the field it is read from and the
// shelf that holds its texts.
struct CoreNumberSource {
    ProfileNumber number;
    Shelf shelf;
};

struct TopicEntry {
    Topic topic;
    std::u16string_view caption; // its window's caption once filled
    // Set for the five core numbers, which load one whole text and replace
    // what they held; the other topics append their texts only while their
    // memo is empty.
    std::optional<CoreNumberSource> coreNumber;
};

// Every topic, in the order in which a calculation fills them and the report
// joins them.
inline constexpr std::array<TopicEntry, 9> kTopics = {{
    {Topic::Destiny, u"Ваше число судьбы...",
     CoreNumberSource{ProfileNumber::Destiny, Shelf::Destiny}},
    {Topic::BirthForce, u"Число силы рождения...",
     CoreNumberSource{ProfileNumber::BirthForce, Shelf::BirthForce}},
    {Topic::Heart, u"Число сердца...", CoreNumberSource{ProfileNumber::Heart, Shelf::Heart}},
    {Topic::Appearance, u"Число Вашего внешнего облика...",
     CoreNumberSource{ProfileNumber::Appearance, Shelf::Appearance}},
    {Topic::Reality, u"Число Реальности...",
     CoreNumberSource{ProfileNumber::Reality, Shelf::Reality}},
    {Topic::Planes, u"Планы и выражения...", std::nullopt},
    {Topic::Challenges, u"Скрытый вызов...", std::nullopt},
    {Topic::LifeStages, u"Жизненные этапы...", std::nullopt},
    {Topic::Personal, u"Ваши персональные годичные, месячные, дневные цифры...", std::nullopt},
}};

const TopicEntry& EntryOf(Topic topic);

QString CaptionOf(Topic topic);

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

// Given `steps`, the steps of the topic's numbers are noted there.
TopicNumbers ComputeTopicNumbers(Topic topic, const TopicInputs& inputs, const QString& todayText,
                                 TopicNumbersObserver& observer, CalculationSteps* steps = nullptr);

// The topic's texts and lines, in order, into `sink`.
void SelectTopicTexts(Topic topic, const TopicInputs& inputs, const TopicNumbers& numbers,
                      TopicSink& sink);

} // namespace zifarion
