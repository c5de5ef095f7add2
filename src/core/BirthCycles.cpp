#include "BirthCycles.h"

#include "AnsiCodec.h"
#include "DateText.h"
#include "LibraryCatalogue.h"
#include "Reduction.h"
#include "StrictInt.h"

#include <cstdlib>

namespace zifarion {

namespace {
// A separator line that holds one carriage return: it is part of the report
// text as it stands, not an empty line.
const QString kCarriageReturnLine = QStringLiteral("\r");

int FoldTwiceBySum(int sum)
{
    if (sum > 9)
        sum = SumFirstTwoDigits(sum);
    if (sum > 9)
        sum = SumFirstTwoDigits(sum);
    return sum;
}

LibraryFile Numbered(Shelf shelf, int number, const QString& suffix = QString())
{
    return FileOn(shelf, QString::number(number) + suffix);
}
} // namespace

Challenges ComputeChallenges(const QString& birthDateText)
{
    const int daySum = DaySum(birthDateText);
    const int monthSum = MonthSum(birthDateText);
    const int yearSum = YearSum(birthDateText);
    Challenges challenges;
    challenges.day = FoldTwiceBySum(daySum);
    challenges.month = FoldTwiceBySum(monthSum);
    challenges.year = FoldTwiceBySum(yearSum);
    const int first = std::abs(challenges.day - challenges.month);
    const int second = std::abs(challenges.day - challenges.year);
    challenges.values = {first, second, std::abs(first - second),
                         std::abs(challenges.month - challenges.year)};
    return challenges;
}

void SelectChallengeTexts(const Challenges& challenges, int nameLength, TopicSink& sink)
{
    const QString suffixes[] = {QString(), QStringLiteral("-2"), QStringLiteral("-3"),
                                QStringLiteral("-4")};
    for (std::size_t i = 0; i < challenges.values.size(); ++i)
        sink.appendTextLines(Numbered(Shelf::Challenge, challenges.values[i], suffixes[i]));

    // Habit texts exist for one to nine letters; longer names fold onto them.
    const QString habit = QString::number(FoldToDigit(nameLength));
    if (ShelfHolds(Shelf::Habit, habit))
        sink.appendTextLines(FileOn(Shelf::Habit, habit));
}

LifeStageNumbers ComputeLifeStageNumbers(const QString& birthDateText)
{
    LifeStageNumbers numbers;
    numbers.day = FoldToDigit(DaySum(birthDateText));
    numbers.month = FoldToDigit(MonthSum(birthDateText));
    numbers.year = FoldToDigit(YearSum(birthDateText));
    const int first = numbers.day + numbers.month;
    const int second = numbers.day + numbers.year;
    numbers.stages = {FoldToDigit(first), FoldToDigit(second), FoldToDigit(first + second),
                      FoldToDigit(numbers.month + numbers.year)};
    return numbers;
}

LifeStageAges ComputeLifeStageAges(const QString& birthForceText)
{
    // The first stage lasts until 36 minus the birth force number; the
    // next two last nine years each.
    const int first = 36 - StrToInt(birthForceText);
    LifeStageAges ages;
    ages.boundaries = {first, first + 9, first + 18};
    const auto [a1, a2, a3] = ages.boundaries;
    // The "c" of "c 28 до 37 лет." is the Latin c (U+0063), not the Cyrillic с.
    // Reports saved earlier carry it, and a report made today must match them
    // byte for byte, so it stays.
    ages.texts = {
        QStringLiteral("до %1 лет.").arg(a1), QStringLiteral("c %1 до %2 лет.").arg(a1).arg(a2),
        QStringLiteral("c %1 до %2 лет.").arg(a2).arg(a3), QStringLiteral("c %1 лет.").arg(a3)};
    return ages;
}

void SelectLifeStageTexts(const LifeStageNumbers& numbers, const LifeStageAges& ages,
                          TopicSink& sink)
{
    for (std::size_t stage = 0; stage < numbers.stages.size(); ++stage) {
        sink.appendLine(stage == 0 ? QString() : kCarriageReturnLine);
        sink.appendLine(ThroughAnsi(kStageCaptions[stage] + ages.texts[stage]));
        sink.appendTextLines(Numbered(Shelf::LifeStage, numbers.stages[stage]));
    }
}

PersonalNumbers ComputePersonalNumbers(const QString& birthDateText, const QString& todayText)
{
    const int birthDaySum = DaySum(birthDateText);
    const int birthMonthSum = MonthSum(birthDateText);
    const int todayYearSum = YearSum(todayText);
    const int todayMonthSum = MonthSum(todayText);
    const int todayDaySum = DaySum(todayText);
    PersonalNumbers numbers;
    numbers.year = FoldToDigit(birthDaySum + birthMonthSum + todayYearSum);
    numbers.month = FoldToDigit(numbers.year + todayMonthSum);
    numbers.day = FoldToDigit(numbers.year + todayDaySum + todayMonthSum);
    return numbers;
}

void SelectPersonalTexts(const PersonalNumbers& numbers, TopicSink& sink)
{
    sink.appendLine(QString());
    sink.appendLine(ThroughAnsi(kPersonalYearCaption + QString::number(numbers.year)));
    sink.appendTextLines(Numbered(Shelf::PersonalYear, numbers.year));
    sink.appendLine(kCarriageReturnLine);
    sink.appendLine(kPersonalDayCaption + u' ' + QString::number(numbers.day));
}

} // namespace zifarion
