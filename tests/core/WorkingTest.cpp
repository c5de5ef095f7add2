/*
 * Checks that the steps noted during a calculation end on the same numbers as a calculation run
 * without them, and that they read as expected when written out. Worked supplies a calculation
 * with its steps; ExpectWorkingMatchesTheNumbers computes the numbers again from the same request
 * and compares them with the last values noted, while WellFormed checks the arithmetic in between.
 * That comparison runs on chosen edge cases and on random names and dates.
 */
#include "core/BirthCycles.h"
#include "core/NumberProfile.h"
#include "core/WorkingText.h"

#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

using namespace zifarion;

namespace {

// The default for today is a fixed date, so the personal numbers do not change with the clock. An
// empty result throws, which GoogleTest reports as a failure of the calling test.
Calculation Worked(const QString& name, const QString& birthDate,
                   const QString& today = QStringLiteral("16.12.2026"))
{
    const std::optional<Calculation> working = Calculate({name, birthDate, today}, WithSteps::Yes);
    if (!working)
        throw std::runtime_error("no working for " + name.toStdString());
    return *working;
}

// A step adds or subtracts its terms into its first value, and each later
// value is a reduction of the one before: smaller, never above 108.
::testing::AssertionResult WellFormed(const NumberSteps& steps)
{
    if (steps.values.isEmpty())
        return ::testing::AssertionFailure() << "no values";
    const int first = steps.values.constFirst();
    using Op = NumberSteps::Operation;
    // value() gives 0 for a missing term, so a short list does no harm. Terms 1 and 7 make 6 as a
    // Difference, 36 and 9 make 27 as a Subtraction; a sum takes the whole list.
    const int a = steps.terms.value(0);
    const int b = steps.terms.value(1);
    const int expected = steps.operation == Op::Difference ? std::abs(a - b)
                         : steps.operation == Op::Subtraction
                             ? a - b
                             : std::accumulate(steps.terms.begin(), steps.terms.end(), 0);
    if (!steps.terms.isEmpty() && first != expected)
        return ::testing::AssertionFailure() << "terms make " << expected << ", not " << first;
    for (qsizetype i = 1; i < steps.values.size(); ++i) {
        if (steps.values[i] >= steps.values[i - 1])
            return ::testing::AssertionFailure() << "step " << i << " does not reduce";
    }
    // A lone value may stay above 9, such as 27 from 36 − 9, but once a reduction has begun it
    // must reach one digit: 40, 4 passes and 99, 18 does not.
    if (steps.values.constLast() > 9 && steps.values.size() > 1)
        return ::testing::AssertionFailure() << "ends above one digit";
    return ::testing::AssertionSuccess();
}

// Every number of a working ends where the windows' own calculation, run
// without noting anything, ends.
void ExpectWorkingMatchesTheNumbers(const Calculation& w)
{
    // Needs a calculation made with WithSteps::Yes, since its steps are read directly. The ASSERT
    // macros require a void function and leave only this one, so a caller that goes on afterwards
    // has to ask HasFatalFailure itself.
    const CalculationRequest& r = w.request;
    const std::optional<NumberProfile> plain = CalculateNumberProfile(r.name, r.birthDate);
    ASSERT_TRUE(plain.has_value());
    const ProfileWorking& s = w.steps->profile;
    const std::pair<const NumberSteps*, int> numbers[] = {
        {&s.destiny, plain->destiny},       {&s.heart, plain->heart},
        {&s.appearance, plain->appearance}, {&s.birthForce, plain->birthForce},
        {&s.reality, plain->reality},       {&s.planeTotal, plain->planeTotal},
    };
    for (const auto& [steps, number] : numbers) {
        ASSERT_TRUE(WellFormed(*steps)) << r.name.toStdString() << " " << r.birthDate.toStdString();
        ASSERT_EQ(steps->values.constLast(), number) << r.name.toStdString();
    }
    for (std::size_t i = 0; i < s.planes.size(); ++i) {
        ASSERT_TRUE(WellFormed(s.planes[i].steps));
        ASSERT_EQ(s.planes[i].steps.values.constLast(), plain->planes[i]);
    }

    const Challenges challenges = ComputeChallenges(r.birthDate);
    const LifeStageNumbers stages = ComputeLifeStageNumbers(r.birthDate);
    const PersonalNumbers personal = ComputePersonalNumbers(r.birthDate, r.today);
    // A vector because the loop below adds eight more pairs to these ten.
    std::vector<std::pair<const NumberSteps*, int>> cycles = {
        {&w.steps->challenges.day, challenges.day},
        {&w.steps->challenges.month, challenges.month},
        {&w.steps->challenges.year, challenges.year},
        {&w.steps->lifeStages.day, stages.day},
        {&w.steps->lifeStages.month, stages.month},
        {&w.steps->lifeStages.year, stages.year},
        {&w.steps->firstStageEnd, ComputeLifeStageAges(plain->birthForce).boundaries[0]},
        {&w.steps->personal.year, personal.year},
        {&w.steps->personal.month, personal.month},
        {&w.steps->personal.day, personal.day},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        cycles.emplace_back(&w.steps->challenges.results[i], challenges.values[i]);
        cycles.emplace_back(&w.steps->lifeStages.results[i], stages.stages[i]);
    }
    for (const auto& [steps, number] : cycles) {
        ASSERT_TRUE(WellFormed(*steps))
            << r.birthDate.toStdString() << " " << r.today.toStdString();
        ASSERT_EQ(steps->values.constLast(), number) << r.birthDate.toStdString();
    }
}

QString ReadUtf8(const QString& path)
{
    // Throws when the file cannot be read, so a missing file is not mistaken for a text that
    // differs.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return QString::fromUtf8(file.readAll());
}

} // namespace

TEST(Working, TheExampleNameReadsStepByStep)
{
    const QString golden =
        ReadUtf8(QStringLiteral(ZIFARION_SOURCE_DIR "/tests/core/data/working-aleksandr.txt"));
    EXPECT_EQ(WorkingText(Worked(QStringLiteral("АЛЕКСАНДР"), QStringLiteral("10.01.1960"))),
              golden);
}

TEST(Working, NotesEachLetterWithItsValueAndSound)
{
    const Calculation w = Worked(QStringLiteral("АЛЕКСАНДР"), QStringLiteral("10.01.1960"));
    ASSERT_EQ(w.steps->profile.letters.size(), 9);
    EXPECT_EQ(w.steps->profile.letters[1].character, QChar(u'Л'));
    EXPECT_EQ(w.steps->profile.letters[1].value, 3);
    EXPECT_FALSE(w.steps->profile.letters[1].vowel);
    EXPECT_TRUE(w.steps->profile.letters[2].vowel); // Е
    // The nine values add up to 40, and 4 + 0 leaves 4. The heart takes just the vowels А, Е and
    // А; the birth force adds the digits of the date, 1 + 0 + 0 + 1 + 1 + 9 + 6 + 0 = 18, then 1 +
    // 8 = 9.
    EXPECT_EQ(w.steps->profile.destiny.terms, (QList<int>{1, 3, 6, 2, 9, 1, 5, 5, 8}));
    EXPECT_EQ(w.steps->profile.destiny.values, (QList<int>{40, 4}));
    EXPECT_EQ(w.steps->profile.heart.terms, (QList<int>{1, 6, 1}));
    EXPECT_EQ(w.steps->profile.birthForce.terms, (QList<int>{1, 0, 0, 1, 1, 9, 6, 0}));
    EXPECT_EQ(w.steps->profile.birthForce.values, (QList<int>{18, 9}));
}

struct EdgeCase {
    const char* label;
    const char* name;
    const char* date;
    // How many letters the working must note, which can differ from the length of the name:
    // КОНСТАНТИНОВИЧ has 14 but 12 are taken, and the four signs of ЪЬ-Ъ are noted though worth
    // nothing.
    int letters;
};

class WorkingEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(WorkingEdges, EndsOnTheNumbersAndShowsEveryLetterTaken)
{
    const Calculation w =
        Worked(QString::fromUtf8(GetParam().name), QString::fromLatin1(GetParam().date));
    ExpectWorkingMatchesTheNumbers(w);
    EXPECT_EQ(w.steps->profile.letters.size(), GetParam().letters);
    const QString text = WorkingText(w);
    for (const LetterStep& letter : w.steps->profile.letters)
        EXPECT_TRUE(text.contains(letter.character)) << GetParam().label;
}

// The label becomes part of the test's name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Names, WorkingEdges,
    ::testing::Values(
        // Ъ, Ь and the hyphen are worth nothing; a name without vowels sums none.
        EdgeCase{"SignsCountNothing", "ЪЬ-Ъ", "15.06.1985", 4},
        EdgeCase{"NoVowels", "МСТСЛВ", "31.12.1999", 6},
        EdgeCase{"TenLetters", "ВЛАДИСЛАВА", "01.01.2000", 10},
        EdgeCase{"TwelveOfMore", "КОНСТАНТИНОВИЧ", "07.07.1977", 12},
        EdgeCase{"LeapDay", "ОЛЬГА", "29.02.1996", 5},
        EdgeCase{"LatinLetters", "ANNA", "09.09.1999", 4}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(Working, ANameWithoutLettersHasNoWorking)
{
    EXPECT_FALSE(Calculate({QString(), QStringLiteral("01.01.2000"), QStringLiteral("16.12.2026")},
                           WithSteps::Yes)
                     .has_value());
}

TEST(Working, StepsLineWritesSumsReductionsAndDifferences)
{
    using Op = NumberSteps::Operation;
    EXPECT_EQ(StepsLine({Op::Sum, {1, 3, 6}, {10, 1}}), QStringLiteral("1 + 3 + 6 = 10 → 1"));
    EXPECT_EQ(StepsLine({Op::Sum, {9, 9, 9, 9}, {36, 9}}),
              QStringLiteral("9 + 9 + 9 + 9 = 36 → 9"));
    // A sum of one term is written without repeating it: 99, not 99 = 99.
    EXPECT_EQ(StepsLine({Op::Sum, {99}, {99, 18, 9}}), QStringLiteral("99 → 18 → 9"));
    EXPECT_EQ(StepsLine({Op::Sum, {}, {0}}), QStringLiteral("0 = 0"));
    EXPECT_EQ(StepsLine({Op::Difference, {1, 7}, {6}}), QStringLiteral("|1 − 7| = 6"));
    EXPECT_EQ(StepsLine({Op::Subtraction, {36, 9}, {27}}), QStringLiteral("36 − 9 = 27"));
}

// The working comes from the very functions that compute the numbers; this
// checks that noting the steps never changes where they end.
TEST(Working, EveryWorkingEndsOnTheNumbersOfRandomNamesAndDates)
{
    static const QString letters = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ-A Z7ß€");
    // The fixed seed repeats the same cases on each run, though uniform_int_distribution may draw
    // differently in another standard library.
    std::mt19937 random(20261216);
    const auto pick = [&random](int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(random);
    };
    const QDate first(1900, 1, 1);
    for (int round = 0; round < 100'000; ++round) {
        QString name;
        // From 1 to 14 characters, so some names pass the twelve that are taken and none is empty.
        const int length = 1 + pick(14);
        for (int i = 0; i < length; ++i)
            name += letters[pick(static_cast<int>(letters.size()))];
        // Births run from 1900 into January 2119, and today is the birth date or up to 39,999 days
        // later, never before it.
        const QDate birth = first.addDays(pick(80'000));
        const QDate today = birth.addDays(pick(40'000));
        const std::optional<Calculation> w =
            Calculate({name, birth.toString(QStringLiteral("dd.MM.yyyy")),
                       today.toString(QStringLiteral("dd.MM.yyyy"))},
                      WithSteps::Yes);
        ASSERT_TRUE(w.has_value());
        ExpectWorkingMatchesTheNumbers(*w);
        // A failed ASSERT inside the helper ends only the helper; without this the loop would go
        // on and could report thousands of further failures.
        if (::testing::Test::HasFatalFailure())
            return;
    }
}
