#pragma once

#include "LibraryFile.h"
#include "LibrarySelection.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <string_view>
#include <variant>

namespace zifarion {

// The square of a birth date (the Pythagorean square): how many times each
// digit 1..9 occurs in the date written DDMMYYYY and in the four working
// numbers made of it. Its grid is written in columns 1-2-3, 4-5-6, 7-8-9, so
// that its first row reads 1 4 7; each row, column and diagonal is a line,
// whose sum is the number of digits in its three cells.

enum class SquareLine {
    Purpose,     // row 1-4-7
    Family,      // row 2-5-8
    Stability,   // row 3-6-9, the habits
    SelfEsteem,  // column 1-2-3
    Household,   // column 4-5-6, material independence
    Talent,      // column 7-8-9
    Spirit,      // diagonal 1-5-9
    Temperament, // diagonal 3-5-7, temperament and drive
};
inline constexpr int kSquareLineCount = 8;

struct SquareLineEntry {
    SquareLine line;
    std::array<int, 3> digits;
    std::u16string_view caption; // as a reading names it, in lower case
    const char* jsonKey;
};

// In the order of SquareLine, which is the order of the line texts' numbers.
inline constexpr std::array<SquareLineEntry, kSquareLineCount> kSquareLines = {{
    {SquareLine::Purpose, {1, 4, 7}, u"цель", "purpose"},
    {SquareLine::Family, {2, 5, 8}, u"семья", "family"},
    {SquareLine::Stability, {3, 6, 9}, u"стабильность", "stability"},
    {SquareLine::SelfEsteem, {1, 2, 3}, u"самооценка", "selfEsteem"},
    {SquareLine::Household, {4, 5, 6}, u"быт", "household"},
    {SquareLine::Talent, {7, 8, 9}, u"талант", "talent"},
    {SquareLine::Spirit, {1, 5, 9}, u"духовность", "spirit"},
    {SquareLine::Temperament, {3, 5, 7}, u"темперамент", "temperament"},
}};

const SquareLineEntry& SquareLineEntryOf(SquareLine line);
QString CaptionOf(SquareLine line);
// "1-4-7".
QString DigitsOf(SquareLine line);

// How the third working number was made.
enum class ThirdNumberRule {
    // Born before 2000: the first number less twice the first non-zero
    // digit of the day.
    DayDigitTwiceSubtracted,
    // Born in 2000 or later, where that difference falls to zero or below
    // for many dates: the first number plus 19, whose digits count too.
    NineteenAdded,
};

inline constexpr int kSquareAddend = 19;
inline constexpr int kSquareRuleYear = 2000;

struct Square {
    QDate birthDate;
    std::array<int, 8> dateDigits{}; // D D M M Y Y Y Y
    // The first number is the sum of the date's digits, the third is made of
    // it by `rule`, the second and the fourth are the digit sums of the
    // first and the third, one step only (29 → 11).
    std::array<int, 4> workingNumbers{};
    ThirdNumberRule rule = ThirdNumberRule::DayDigitTwiceSubtracted;
    // The first non-zero digit of the day (05 → 5, 12 → 1), which the rule
    // before 2000 takes twice.
    int dayDigit = 0;
    // How many times the digits 1..9 occur, the digit k at k - 1.
    std::array<int, 9> cells{};
    // The sum of each line, in the order of SquareLine.
    std::array<int, kSquareLineCount> lines{};

    int cell(int digit) const { return cells[static_cast<std::size_t>(digit - 1)]; }
    int line(SquareLine which) const { return lines[static_cast<std::size_t>(which)]; }
    // The numbers besides the date whose digits are counted: the four working
    // numbers, and 19 when the rule added it.
    QList<int> countedNumbers() const;
    // The texts a reading reads: the cells 1..9, then the lines in order.
    LibrarySelection texts() const;
};

// Why a date has no square: the rule before 2000 gives it a third number
// below 1, which happens only for some dates before 1800. The numbers show
// it; whoever tells the user says it in their own words.
struct SquareRefusal {
    QDate birthDate;
    int firstNumber = 0;
    int dayDigit = 0;
    int thirdNumber = 0;
};

using SquareOutcome = std::variant<Square, SquareRefusal>;

// The square of a valid date with a year of four digits (1..9999), every
// step of it, or why it has none.
SquareOutcome SquareOf(QDate birthDate);

// A cell as the grid shows it: its digit as many times as it occurs ("111"),
// or "—" when it is empty.
QString CellText(int digit, int count);

// The level of a line by its sum: 1 for 0 to 2, 2 for 3 to 5, 3 for six and more.
int LineLevel(int sum);

// The text of the cell `digit` with `count` digits (six and more share one),
// and of a line by the level of its sum.
LibraryFile SquareCellText(int digit, int count);
LibraryFile SquareLineText(SquareLine line, int sum);

} // namespace zifarion
