/*
 * Computes the challenges, the life stages and the personal numbers from date texts, and selects
 * the report texts that go with them. The Compute functions take digit sums of the day, month and
 * year, reduce them and combine the results. The Select functions then turn those numbers into
 * library files and, where the sink takes them, heading lines. A caller may pass a steps record,
 * which is filled in along the way; without one, null pointers are handed down in its place.
 */
#include "BirthCycles.h"

#include "AnsiCodec.h"
#include "DateText.h"
#include "LibraryCatalogue.h"
#include "Reduction.h"

#include <cstdlib>
#include <string_view>

namespace zifarion {

namespace {
// A separator line that holds one carriage return: it is part of the report
// text as it stands, not an empty line.
const QString kCarriageReturnLine = QStringLiteral("\r");

// The unfolded sum is noted first and the returned number last. A sum of 9 or less comes back
// unchanged with a single value noted, and folding stops after the second time whatever is left.
int FoldTwiceBySum(int sum, QList<int>* values)
{
    NoteValue(values, sum);
    for (int fold = 0; fold < 2 && sum > 9; ++fold) {
        sum = SumFirstTwoDigits(sum);
        NoteValue(values, sum);
    }
    return sum;
}

// A digit sum of a part of a date, noted as its terms and its first value.
int NotedSum(int (*partSum)(const QString&, QList<int>*), const QString& dateText,
             NumberSteps* steps)
{
    const int sum = partSum(dateText, TermsOf(steps));
    NoteValue(ValuesOf(steps), sum);
    return sum;
}

// Picks one member of a steps record when there is one.
template <typename Record> NumberSteps* Member(Record* record, NumberSteps Record::*member)
{
    // A null record gives a null member, so callers can name the member they want without testing
    // for a record first.
    return record ? &(record->*member) : nullptr;
}

// The same for one entry of an array member; `i` must be below N, as the index is not checked.
template <typename Record, std::size_t N>
NumberSteps* Element(Record* record, std::array<NumberSteps, N> Record::*member, std::size_t i)
{
    return record ? &(record->*member)[i] : nullptr;
}
} // namespace

Challenges ComputeChallenges(const QString& birthDateText, DateCycleSteps* steps)
{
    using S = DateCycleSteps;
    // The sums note their terms in the same members that receive the folded values further down.
    const int daySum = DaySum(birthDateText, TermsOf(Member(steps, &S::day)));
    const int monthSum = MonthSum(birthDateText, TermsOf(Member(steps, &S::month)));
    const int yearSum = YearSum(birthDateText, TermsOf(Member(steps, &S::year)));
    Challenges challenges;
    challenges.day = FoldTwiceBySum(daySum, ValuesOf(Member(steps, &S::day)));
    challenges.month = FoldTwiceBySum(monthSum, ValuesOf(Member(steps, &S::month)));
    challenges.year = FoldTwiceBySum(yearSum, ValuesOf(Member(steps, &S::year)));
    // The difference is taken without its sign, so the order of the operands changes only the
    // noted terms. Equal numbers give 0, which is a valid challenge.
    const auto difference = [steps](std::size_t i, int a, int b) {
        const int value = std::abs(a - b);
        NoteOperation(Element(steps, &S::results, i), NumberSteps::Operation::Difference, a, b,
                      value);
        return value;
    };
    const int first = difference(0, challenges.day, challenges.month);
    const int second = difference(1, challenges.day, challenges.year);
    // The third value is built from the first two, so they must be known by now. For day 5, month
    // 3 and year 9 the four are 2, 4, |2 − 4| = 2 and |3 − 9| = 6.
    challenges.values = {first, second, difference(2, first, second),
                         difference(3, challenges.month, challenges.year)};
    return challenges;
}

void SelectChallengeTexts(const Challenges& challenges, int nameLength, TopicSink& sink)
{
    // The suffix belongs to the position, not the number: a 2 in first and third place is looked
    // up once without a suffix and once with "-3". There must be one suffix for each challenge
    // value.
    constexpr std::string_view suffixes[] = {"", "-2", "-3", "-4"};
    for (std::size_t i = 0; i < challenges.values.size(); ++i)
        UseFileOn(Shelf::Challenge, challenges.values[i], suffixes[i], sink.appendingTextLines());

    // Habit texts exist for one to nine letters; longer names fold onto them.
    if (const LibraryFile* habit = FindOnShelf(Shelf::Habit, FoldToDigit(nameLength)))
        sink.appendTextLines(*habit);
}

LifeStageNumbers ComputeLifeStageNumbers(const QString& birthDateText, DateCycleSteps* steps)
{
    using S = DateCycleSteps;
    // NotedSum finishes before the fold it feeds, so the unfolded sum stands in the values ahead
    // of anything the fold notes.
    const auto foldPart = [&birthDateText](auto partSum, NumberSteps* noted) {
        return FoldToDigit(NotedSum(partSum, birthDateText, noted), ValuesOf(noted));
    };
    LifeStageNumbers numbers;
    numbers.day = foldPart(DaySum, Member(steps, &S::day));
    numbers.month = foldPart(MonthSum, Member(steps, &S::month));
    numbers.year = foldPart(YearSum, Member(steps, &S::year));
    const int first = numbers.day + numbers.month;
    const int second = numbers.day + numbers.year;
    // The third stage adds the first two sums as they are before folding. With day 8, month 7 and
    // year 9 its terms are 15 and 17, and 32 is what gets folded; using the folded stage numbers
    // instead would change the noted terms.
    const std::pair<int, int> terms[] = {{numbers.day, numbers.month},
                                         {numbers.day, numbers.year},
                                         {first, second},
                                         {numbers.month, numbers.year}};
    for (std::size_t i = 0; i < numbers.stages.size(); ++i) {
        NumberSteps* noted = Element(steps, &S::results, i);
        NoteTerms(noted, {terms[i].first, terms[i].second});
        numbers.stages[i] = FoldToDigit(terms[i].first + terms[i].second, ValuesOf(noted));
    }
    return numbers;
}

LifeStageAges ComputeLifeStageAges(int birthForce, NumberSteps* firstEnd)
{
    // The first stage lasts until 36 minus the birth force number; the
    // next two last nine years each.
    const int first = 36 - birthForce;
    NoteOperation(firstEnd, NumberSteps::Operation::Subtraction, 36, birthForce, first);
    LifeStageAges ages;
    // A birth force of 8 gives the boundaries 28, 37 and 46.
    ages.boundaries = {first, first + 9, first + 18};
    return ages;
}

QString LifeStageAgeText(const LifeStageAges& ages, std::size_t stage)
{
    // Neighbouring stages share a boundary: with 28, 37 and 46 the second ends at 37 and the third
    // begins at 37. The last stage has no end, and any stage above 2 gets its wording.
    const auto [a1, a2, a3] = ages.boundaries;
    // The "c" of "c 28 до 37 лет." is the Latin c (U+0063), not the Cyrillic с.
    // Reports saved earlier carry it, and a report made today must match them
    // byte for byte, so it stays.
    switch (stage) {
    case 0:
        return QStringLiteral("до %1 лет.").arg(a1);
    case 1:
        return QStringLiteral("c %1 до %2 лет.").arg(a1).arg(a2);
    case 2:
        return QStringLiteral("c %1 до %2 лет.").arg(a2).arg(a3);
    default:
        return QStringLiteral("c %1 лет.").arg(a3);
    }
}

void SelectLifeStageTexts(const LifeStageNumbers& numbers, const LifeStageAges& ages,
                          TopicSink& sink)
{
    for (std::size_t stage = 0; stage < numbers.stages.size(); ++stage) {
        // A sink that takes no lines is spared the building of the heading, but the stage text
        // below is still selected for it.
        if (sink.takesLines()) {
            // The first stage is set off by an empty line, each later one by the carriage-return
            // line.
            sink.appendLine(stage == 0 ? QString() : kCarriageReturnLine);
            sink.appendLine(ThroughAnsi(kStageCaptions[stage] + LifeStageAgeText(ages, stage)));
        }
        UseFileOn(Shelf::LifeStage, numbers.stages[stage], {}, sink.appendingTextLines());
    }
}

PersonalNumbers ComputePersonalNumbers(const QString& birthDateText, const QString& todayText,
                                       PersonalSteps* steps)
{
    using S = PersonalSteps;
    const int birthDaySum = NotedSum(DaySum, birthDateText, Member(steps, &S::birthDay));
    const int birthMonthSum = NotedSum(MonthSum, birthDateText, Member(steps, &S::birthMonth));
    const int todayYearSum = NotedSum(YearSum, todayText, Member(steps, &S::todayYear));
    const int todayMonthSum = NotedSum(MonthSum, todayText, Member(steps, &S::todayMonth));
    const int todayDaySum = NotedSum(DaySum, todayText, Member(steps, &S::todayDay));
    // Notes the terms, adds them up and folds the total, so the noted terms cannot differ from the
    // numbers added.
    const auto foldSum = [steps](NumberSteps S::*member, std::initializer_list<int> terms) {
        NoteTerms(Member(steps, member), terms);
        int sum = 0;
        for (const int term : terms)
            sum += term;
        return FoldToDigit(sum, ValuesOf(Member(steps, member)));
    };
    PersonalNumbers numbers;
    // The year goes first because the month and the day both build on its folded value. The digit
    // sums themselves go in unfolded: 5, 3 and 8 make 16, which is then folded.
    numbers.year = foldSum(&S::year, {birthDaySum, birthMonthSum, todayYearSum});
    numbers.month = foldSum(&S::month, {numbers.year, todayMonthSum});
    // The day takes today's month sum, not the personal month number computed just above.
    numbers.day = foldSum(&S::day, {numbers.year, todayDaySum, todayMonthSum});
    return numbers;
}

void SelectPersonalTexts(const PersonalNumbers& numbers, TopicSink& sink)
{
    if (sink.takesLines()) {
        sink.appendLine(QString());
        sink.appendLine(ThroughAnsi(kPersonalYearCaption + QString::number(numbers.year)));
    }
    UseFileOn(Shelf::PersonalYear, numbers.year, {}, sink.appendingTextLines());
    // Asked a second time so that the year's text lands between the year heading and the day line.
    // The personal month gets no line here.
    if (sink.takesLines()) {
        sink.appendLine(kCarriageReturnLine);
        // Here a space parts the caption from the number; in the year heading the number follows
        // the colon directly.
        sink.appendLine(kPersonalDayCaption + u' ' + QString::number(numbers.day));
    }
}

} // namespace zifarion
