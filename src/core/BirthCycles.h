#pragma once

#include "Steps.h"
#include "TopicSink.h"

#include <QString>

#include <array>

namespace zifarion {

// The captions that head the stage blocks and the personal lines of the
// report, as their windows show them.
inline const std::array<QString, 4> kStageCaptions = {
    QStringLiteral("Первый жизненый этап:"), QStringLiteral("Второй жизненый этап:"),
    QStringLiteral("Третий жизненый этап:"), QStringLiteral("Четвёртый жизненый этап:")};
inline const QString kPersonalYearCaption = QStringLiteral("Ваше годичное число:");
inline const QString kPersonalMonthCaption = QStringLiteral("Ваше число на данный месяц:");
inline const QString kPersonalDayCaption = QStringLiteral("ВАШЕ ЧИСЛО НА ДАННЫЙ ДЕНЬ:");

// Challenges: the digit sums of day, month and year, folded to one digit
// each by SumFirstTwoDigits at most twice, and their four differences.
struct Challenges {
    int day = 0;
    int month = 0;
    int year = 0;
    std::array<int, 4> values{};
};

Challenges ComputeChallenges(const QString& birthDateText, DateCycleSteps* steps = nullptr);

// The four challenge texts, then the habit text for the name's length
// (10..12 letters fold to 1..3).
void SelectChallengeTexts(const Challenges& challenges, int nameLength, TopicSink& sink);

// Life stages: day, month and year folded by FoldToDigit, the four stage
// numbers, and the ages at which the stages change.
struct LifeStageNumbers {
    int day = 0;
    int month = 0;
    int year = 0;
    std::array<int, 4> stages{};
};

struct LifeStageAges {
    std::array<int, 3> boundaries{};
};

LifeStageNumbers ComputeLifeStageNumbers(const QString& birthDateText,
                                         DateCycleSteps* steps = nullptr);
// `firstEnd` notes how the age at the end of the first stage came out.
LifeStageAges ComputeLifeStageAges(int birthForce, NumberSteps* firstEnd = nullptr);
// The ages of stage 0..3 as its heading gives them: "до 28 лет." … "c 46 лет.".
QString LifeStageAgeText(const LifeStageAges& ages, std::size_t stage);

// Per stage: a separator line, the heading of caption and ages, the text.
void SelectLifeStageTexts(const LifeStageNumbers& numbers, const LifeStageAges& ages,
                          TopicSink& sink);

// The personal year, month and day of today for a birth date.
struct PersonalNumbers {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The digit sums of the birth day and month and of today's date, then the
// three numbers made of them.
struct PersonalSteps {
    NumberSteps birthDay;
    NumberSteps birthMonth;
    NumberSteps todayDay;
    NumberSteps todayMonth;
    NumberSteps todayYear;
    NumberSteps year;
    NumberSteps month;
    NumberSteps day;
};

PersonalNumbers ComputePersonalNumbers(const QString& birthDateText, const QString& todayText,
                                       PersonalSteps* steps = nullptr);

// An empty line, the year heading, the year text, a carriage-return line and
// the day line.
void SelectPersonalTexts(const PersonalNumbers& numbers, TopicSink& sink);

} // namespace zifarion
