/*
 * Checks how two people's calculations are compared. Both are calculated for the same fixed day,
 * then Compare pairs up their numbers, adds each pair and folds the sum to one digit, keeping the
 * steps for the printed working. The birth force numbers also choose the pair's text, with the
 * smaller one first. The tests cover the numbers in both orders of the two people, all text keys,
 * and the written working.
 */
#include "core/Compatibility.h"
#include "core/CompatibilityWorking.h"

#include <gtest/gtest.h>

#include <array>

using namespace zifarion;

namespace {

// The personal year depends on this day: its year gives 2+0+2+6 = 10, the last term in the year
// sums noted beside the table. Another year here can change the last expected number of a row.
const QString kToday = QStringLiteral("16.12.2026");

// Calculate can return nothing, so this throws with the name in the message, which fails the test
// at its cause instead of reading an empty optional.
Calculation Calculated(const QString& name, const QString& birthDate)
{
    std::optional<Calculation> calculation = Calculate({name, birthDate, kToday});
    if (!calculation)
        throw std::runtime_error("no calculation for " + name.toStdString());
    return *calculation;
}

struct PairCase {
    const char* label;
    QString firstName;
    QString firstDate;
    QString secondName;
    QString secondDate;
    // destiny, birth force, heart, appearance, reality, personal year
    std::array<int, kPairedNumberCount> together;
    // Built from the two birth force numbers, not from their sum: 9 and 3 give 3-9.
    QString pairTextKey;
};

// The people's own numbers are the main window's (worked by hand in the
// comments); the pair's are their sums folded to one digit.
const PairCase kPairs[] = {
    // 4 9 8 5 4, year 1+1+10 → 3  and  9 3 6 3 3, year 11+9+10 → 3
    {"sums above nine fold",
     QStringLiteral("АЛЕКСАНДР"),
     QStringLiteral("10.01.1960"),
     QStringLiteral("МАРИЯ"),
     QStringLiteral("29.09.1999"),
     {4, 3, 5, 8, 7, 6},
     "3-9"},
    // 6 4 0 6 1, year 2+10 → 3  and  1 7 1 0 8, year 4+3+10 → 8
    {"a zero adds nothing",
     QStringLiteral("ЩЩЩЩЩЩЩЩЩЩЩЩ"),
     QStringLiteral("01.01.2000"),
     QStringLiteral("ИИИИИИИИИИИИ"),
     QStringLiteral("31.12.1989"),
     {7, 2, 1, 6, 9, 2},
     "4-7"},
    // 6 4 0 6 1  and  7 9 0 7 7: neither name has a vowel
    {"two zeros stay zero",
     QStringLiteral("ЩЩЩЩЩЩЩЩЩЩЩЩ"),
     QStringLiteral("01.01.2000"),
     QStringLiteral("ЩЩ"),
     QStringLiteral("10.01.1960"),
     {4, 4, 0, 4, 8, 6},
     "4-9"},
    // 9 + 9 = 18 is the largest sum and folds to 9
    {"one person with themselves",
     QStringLiteral("АЛЕКСАНДР"),
     QStringLiteral("10.01.1960"),
     QStringLiteral("АЛЕКСАНДР"),
     QStringLiteral("10.01.1960"),
     {8, 9, 7, 1, 8, 6},
     "9-9"},
};

class PairNumbers : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairNumbers, AreTheFoldedSumsWhicheverPersonComesFirst)
{
    const PairCase& row = GetParam();
    const Calculation first = Calculated(row.firstName, row.firstDate);
    const Calculation second = Calculated(row.secondName, row.secondDate);
    // Swapping the people swaps first and second inside the result, but the shared numbers and the
    // text must stay the same. Both comparisons are therefore held to one table row.
    for (const Compatibility& pair : {Compare(first, second), Compare(second, first)}) {
        for (const PairedNumberEntry& entry : kPairedNumbers) {
            const PairedValue& value = pair.valueOf(entry.number);
            SCOPED_TRACE(entry.jsonKey);
            // The number's enum value is the index, so the expected array must keep the enum's
            // order.
            EXPECT_EQ(value.together, row.together[static_cast<std::size_t>(entry.number)]);
            EXPECT_EQ(value.first, NumberOf(pair.first, entry.number));
            EXPECT_EQ(value.second, NumberOf(pair.second, entry.number));
            // The steps begin with the sum of the two and end at the pair's number.
            EXPECT_EQ(value.steps.terms, (QList<int>{value.first, value.second}));
            // For destinies 4 and 9 the terms are 4 and 9, and the values run from 13 to 4. When
            // the sum is a single digit already, the first and last value are equal, as with two
            // zeros.
            EXPECT_EQ(value.steps.values.constFirst(), value.first + value.second);
            EXPECT_EQ(value.steps.values.constLast(), value.together);
        }
        EXPECT_EQ(pair.pairText().relativePath(),
                  QStringLiteral("Pair/Pair(%1).txt").arg(row.pairTextKey));
        // A correct path alone is not enough; the text must also be found in the catalogue, where
        // a valid index starts at 0.
        EXPECT_GE(pair.pairText().index, 0) << "the catalogue holds every pair text";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PairNumbers, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<PairCase>& row) {
                             // GoogleTest does not allow spaces in test names, so they become
                             // underscores: "two zeros stay zero" runs as two_zeros_stay_zero.
                             std::string name = row.param.label;
                             for (char& c : name)
                                 c = c == ' ' ? '_' : c;
                             return name;
                         });

TEST(PairTextKey, PutsTheSmallerBirthForceFirstForEveryPair)
{
    int keys = 0;
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) {
            const QString key = PairTextKey(a, b);
            EXPECT_EQ(key, PairTextKey(b, a));
            EXPECT_EQ(key, QStringLiteral("%1-%2").arg(std::min(a, b)).arg(std::max(a, b)));
            EXPECT_TRUE(ShelfHolds(Shelf::Pair, key)) << key.toStdString();
            // The loops meet a mixed pair twice, as 3 and 9 and as 9 and 3. Counting only a <= b
            // takes it once, which leaves 9 × 10 / 2 = 45 different keys.
            keys += a <= b ? 1 : 0;
        }
    }
    EXPECT_EQ(keys, 45);
}

TEST(CompatibilityWorkingText, ShowsTheRuleEachSumAndTheTextChosen)
{
    // The first person has the larger birth force, 9 against 3. This shows that the sums keep the
    // order of the people while the text's key turns it round.
    const Compatibility pair = Compare(Calculated(QStringLiteral("АЛЕКСАНДР"), "10.01.1960"),
                                       Calculated(QStringLiteral("МАРИЯ"), "29.09.1999"));
    const QString text = CompatibilityWorkingText(pair);
    // The line breaks at both ends pin down whole lines. 5 + 3 = 8 must end there without an
    // arrow, since nothing is left to fold, while 4 + 9 = 13 must show its fold to 4.
    const QString expectedLines[] = {
        QStringLiteral("Ход расчёта совместимости: АЛЕКСАНДР, 10.01.1960 и МАРИЯ, 29.09.1999\n"),
        QStringLiteral("\n  Число судьбы:         4 + 9 = 13 → 4\n"),
        QStringLiteral("\n  Число силы рождения:  9 + 3 = 12 → 3\n"),
        QStringLiteral("\n  Число сердца:         8 + 6 = 14 → 5\n"),
        QStringLiteral("\n  Внешний облик:        5 + 3 = 8\n"),
        QStringLiteral("\n  Годичное число:       3 + 3 = 6   (на 16.12.2026)\n"),
        QStringLiteral("\n  Выбран по числам силы рождения 9 и 3, меньшее первым:\n"
                       "  Pair/Pair(3-9).txt\n"),
    };
    for (const QString& line : expectedLines)
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\nin\n" << text.toStdString();
}

} // namespace
