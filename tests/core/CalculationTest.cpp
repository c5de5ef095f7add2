/*
 * Checks the arithmetic behind a report, from the value of a letter to the full number profile. A
 * name's letters get values from LetterClasses, their sums are reduced to one digit, and the
 * digits of the date are summed by their position in the text. The table of profiles tests these
 * steps together, and the later tests take them one at a time, so a failure there usually explains
 * a failing row. Expected values are worked by hand, not taken from the functions under test.
 */
#include "QtPrinters.h"
#include "core/DateText.h"
#include "core/Error.h"
#include "core/LetterTables.h"
#include "core/NumberProfile.h"
#include "core/Reduction.h"

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

struct ProfileCase {
    // This becomes the test's name unchanged, so it must be unique and hold only letters and
    // digits.
    const char* label;
    const char* name;
    const char* date;
    NumberProfile expected;
};

// The planes split a name by letter value. In АЛЕКСАНДР the 5s give 5+5 = 10, the 1s and the 8
// give 10, the 3, 6 and 2 give 11, and the 9 stands alone, which reduces to 1, 1, 2, 9. The
// fourteen single numbers are passed by position, so two swapped arguments still compile.
NumberProfile Profile(int destiny, int birthForce, int heart, int appearance, int reality,
                      DigitCounts counts, PlaneValues planes, int total)
{
    return {destiny, birthForce, heart, appearance, reality, counts, planes, total};
}

class NumberProfileTable : public testing::TestWithParam<ProfileCase> {};

// Destiny comes from the whole name, heart from its vowels and appearance from its consonants.
// Reality adds destiny and birth force: 4 + 9 = 13, so 4. A digit count at index i belongs to
// letters worth i + 1.
TEST_P(NumberProfileTable, ComputesEveryNumberOfTheMainWindow)
{
    const ProfileCase& c = GetParam();
    const auto profile =
        CalculateNumberProfile(QString::fromUtf8(c.name), QString::fromUtf8(c.date));
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->destiny, c.expected.destiny);
    EXPECT_EQ(profile->birthForce, c.expected.birthForce);
    EXPECT_EQ(profile->heart, c.expected.heart);
    EXPECT_EQ(profile->appearance, c.expected.appearance);
    EXPECT_EQ(profile->reality, c.expected.reality);
    EXPECT_EQ(profile->digitCount, c.expected.digitCount);
    EXPECT_EQ(profile->planes, c.expected.planes);
    EXPECT_EQ(profile->planeTotal, c.expected.planeTotal);
}

// Sums in the comments: whole name / vowels / consonants.
INSTANTIATE_TEST_SUITE_P(
    Names, NumberProfileTable,
    testing::Values(
        // 40/8/32; date digits sum to 18; raw planes 10, 10, 11, 9.
        ProfileCase{"Alexander", "АЛЕКСАНДР", "10.01.1960",
                    Profile(4, 9, 8, 5, 4, {2, 1, 1, 0, 2, 1, 0, 1, 1}, {1, 1, 2, 9}, 4)},
        // 39/17/22; the hyphen counts nowhere; raw planes 19, 11, 0, 9.
        ProfileCase{"AnnaMariaHyphen", "АННА-МАРИЯ", "01.01.2000",
                    Profile(3, 4, 8, 4, 7, {3, 0, 0, 1, 3, 0, 0, 1, 1}, {1, 2, 0, 9}, 3)},
        ProfileCase{"Maria", "МАРИЯ", "29.09.1999",
                    Profile(9, 3, 6, 3, 3, {1, 0, 0, 1, 1, 0, 0, 1, 1}, {9, 9, 0, 9}, 9)},
        // 108/108/0: the largest sum; intuitive raw 108.
        ProfileCase{"TwelveI", "ИИИИИИИИИИИИ", "31.12.1989",
                    Profile(1, 7, 1, 0, 8, {0, 0, 0, 0, 0, 0, 0, 0, 12}, {0, 0, 0, 1}, 1)},
        // 96/0/96.
        ProfileCase{"TwelveShcha", "ЩЩЩЩЩЩЩЩЩЩЩЩ", "10.01.1960",
                    Profile(6, 9, 0, 6, 6, {0, 0, 0, 0, 0, 0, 0, 12, 0}, {0, 6, 0, 0}, 6)},
        // Ё is a vowel worth 6: 13/6/7.
        ProfileCase{"YoZhe", "ЁЖ", "10.01.1960",
                    Profile(4, 9, 6, 7, 4, {0, 0, 0, 0, 0, 1, 1, 0, 0}, {0, 0, 6, 7}, 4)},
        // Й and Ь are consonants, Ы a vowel, Ъ a consonant worth 9: 13/1/12.
        ProfileCase{"SignsAndShortI", "ЙЫЪЬ", "10.01.1960",
                    Profile(4, 9, 1, 3, 4, {2, 1, 0, 0, 0, 0, 0, 0, 1}, {0, 2, 2, 9}, 4)},
        // A Latin A and digits take a position but count nowhere.
        ProfileCase{"LatinAndDigits", "A123", "10.01.1960",
                    Profile(0, 9, 0, 0, 9, {}, {0, 0, 0, 0}, 0)},
        ProfileCase{"DigitsOnly", "123", "05.03.1980",
                    Profile(0, 8, 0, 0, 8, {}, {0, 0, 0, 0}, 0)}),
    [](const testing::TestParamInfo<ProfileCase>& row) { return std::string(row.param.label); });

// No name means no profile at all, while a name without countable letters, such as 123 above, has
// a profile with zeros.
TEST(NumberProfile, EmptyNameHasNoNumbers)
{
    EXPECT_FALSE(CalculateNumberProfile(QString(), QStringLiteral("10.01.1960")).has_value());
}

// Twelve И make 12 × 9 = 108. If the three Щ counted, the sum would be 132 and the count of eights
// 3 instead of 0.
TEST(NumberProfile, ALongerNameCountsOnlyItsFirstTwelveLetters)
{
    const auto twelve = CalculateNumberProfile(QStringLiteral("ИИИИИИИИИИИИ"), "10.01.1960");
    const auto longer = CalculateNumberProfile(QStringLiteral("ИИИИИИИИИИИИЩЩЩ"), "10.01.1960");
    ASSERT_TRUE(twelve && longer);
    EXPECT_EQ(longer->digitCount, twelve->digitCount);
    EXPECT_EQ(longer->destiny, twelve->destiny);
}

// The emoji takes two UTF-16 units in a QString, and neither may be mistaken for a letter. Only А
// is left, worth 1.
TEST(NumberProfile, ACharacterOutsideTheCodePageCountsNowhere)
{
    const auto profile = CalculateNumberProfile(QStringLiteral("А\u4e00😀"), "10.01.1960");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->destiny, 1);
    EXPECT_EQ(profile->digitCount, (DigitCounts{1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// The codes are those of Windows-1251, where А to Я run from 192 to 223. The expected value of a
// capital is (code − 192) mod 9 + 1: for С, 17 mod 9 + 1 = 9. Ё lies outside that run at 168 and
// takes the value of Е, 6.
TEST(LetterTables, ValuesFollowTheAlphabetWithYoAsYe)
{
    struct Row {
        LetterCode code;
        int value;
        bool vowel;
    };
    const Row rows[] = {
        {192, 1, true},  // А
        {200, 9, true},  // И
        {201, 1, false}, // Й starts the second round and is a consonant
        {223, 5, true},  // Я
        {168, 6, true},  // Ё
        {'A', 0, false}, // Latin
        {224, 0, false}, // а, lower case
        {209, 9, false}, // С
        {218, 9, false}, // Ъ
        {219, 1, true},  // Ы
        {220, 2, false}, // Ь
    };
    for (const Row& row : rows) {
        const LetterClass& letter = LetterClasses()[row.code];
        EXPECT_EQ(letter.value, row.value) << int(row.code);
        EXPECT_EQ(letter.vowel, row.vowel) << int(row.code);
    }
}

TEST(Reduction, DigitReductionOfTheWholeRange)
{
    // 29 needs both steps: 2+9 = 11, then 1+1 = 2. 108 gives 1 and not 9, because only its first
    // two digits are added. The two kinds of second step must agree on all these values.
    const std::pair<int, int> cases[] = {{0, 0},  {9, 9},  {10, 1}, {11, 2}, {19, 1},  {22, 4},
                                         {29, 2}, {38, 2}, {40, 4}, {99, 9}, {100, 1}, {108, 1}};
    for (const auto& [x, digit] : cases) {
        SCOPED_TRACE(x);
        EXPECT_EQ(ReduceToDigit(x, SecondStep::FoldToDigit), digit);
        EXPECT_EQ(ReduceToDigit(x, SecondStep::SumFirstTwoDigits), digit);
    }
}

// The result is not reduced further, so 48 stays 12. A single digit is an error here, and the
// empty text between the quotes of the message is the second digit that was not found.
TEST(Reduction, SumFirstTwoDigitsIgnoresTheThirdAndNeedsTwo)
{
    EXPECT_EQ(SumFirstTwoDigits(48), 12);
    EXPECT_EQ(SumFirstTwoDigits(108), 1);
    try {
        SumFirstTwoDigits(5);
        FAIL() << "a one-digit value has no second digit";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("'''' is not a valid integer value"));
    }
}

// From 10 to 108 the result is 1 + (x − 1) mod 9, so 28 gives 1 and 108 gives 9. Outside that
// range the value comes back unchanged, so a caller cannot count on one digit for 109.
TEST(Reduction, FoldToDigitLeavesValuesOutsideItsRange)
{
    EXPECT_EQ(FoldToDigit(9), 9);
    EXPECT_EQ(FoldToDigit(10), 1);
    EXPECT_EQ(FoldToDigit(28), 1);
    EXPECT_EQ(FoldToDigit(108), 9);
    EXPECT_EQ(FoldToDigit(109), 109);
    EXPECT_EQ(FoldToDigit(-5), -5);
}

TEST(DateText, IsZeroPaddedAndReadByPosition)
{
    EXPECT_EQ(DateText(QDate(1980, 3, 5)), QStringLiteral("05.03.1980"));
    EXPECT_EQ(DateText(QDate(987, 12, 31)), QStringLiteral("31.12.0987"));
    // 2+9 = 11, 1+2 = 3 and 1+9+9+9 = 28: the parts are returned unreduced. Birth force adds all
    // three and then reduces: for 29.09.1999, 11+9+28 = 48, then 12, then 3.
    EXPECT_EQ(DaySum(QStringLiteral("29.12.1999")), 11);
    EXPECT_EQ(MonthSum(QStringLiteral("29.12.1999")), 3);
    EXPECT_EQ(YearSum(QStringLiteral("29.12.1999")), 28);
    EXPECT_EQ(BirthForceNumber(QStringLiteral("29.09.1999")), 3);
    EXPECT_EQ(BirthForceNumber(QStringLiteral("31.12.1989")), 7);
}

TEST(DateText, AnotherLayoutFailsOnTheFirstCharacterThatIsNoDigit)
{
    try {
        DaySum(QStringLiteral("5.3.1980"));
        FAIL() << "the dot stands where the second day digit should";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("''.'' is not a valid integer value"));
    }
    // The year is read from the seventh character on. Here only two digits stand there, so the
    // missing ones raise the error.
    EXPECT_THROW(YearSum(QStringLiteral("05.03.80")), ConversionError);
}

} // namespace
