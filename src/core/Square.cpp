/*
 * Builds the square of a birth date and finds the texts that read it. SquareOf sums the eight date
 * digits, derives the working numbers by the rule for the birth year, counts the digits of all of
 * these into nine cells and then adds the cells up along the lines. Cell counts and line sums are
 * finally turned into library keys, so the texts depend on nothing but the finished square.
 */
#include "Square.h"

#include "LibraryCatalogue.h"

#include <algorithm>

namespace zifarion {

namespace {
// The sum of the digits of a number, one step only: 29 → 11.
int SquareDigitSum(int number)
{
    int sum = 0;
    for (; number > 0; number /= 10)
        sum += number % 10;
    return sum;
}

void CountDigits(std::array<int, 9>& cells, int number)
{
    for (; number > 0; number /= 10) {
        // A 0 has no cell and is passed over.
        if (const int digit = number % 10; digit != 0)
            ++cells[static_cast<std::size_t>(digit - 1)];
    }
}

std::array<int, 8> DateDigits(QDate date)
{
    const int day = date.day();
    const int month = date.month();
    const int year = date.year();
    // Leading zeros keep their places, so there are eight digits for every date; a year above 9999
    // contributes only its last four.
    return {day / 10,         day % 10,        month / 10,     month % 10,
            year / 1000 % 10, year / 100 % 10, year / 10 % 10, year % 10};
}

// The highest count with a cell text of its own; SquareCellText lowers larger counts to it.
constexpr int kSixOrMore = 6;
} // namespace

const SquareLineEntry& SquareLineEntryOf(SquareLine line)
{
    // The enumerator's value is the index, so kSquareLines has to list its entries in the order of
    // SquareLine.
    return kSquareLines[static_cast<std::size_t>(line)];
}

QString CaptionOf(SquareLine line)
{
    const std::u16string_view caption = SquareLineEntryOf(line).caption;
    return QString::fromUtf16(caption.data(), static_cast<qsizetype>(caption.size()));
}

QString DigitsOf(SquareLine line)
{
    const std::array<int, 3>& digits = SquareLineEntryOf(line).digits;
    return QStringLiteral("%1-%2-%3").arg(digits[0]).arg(digits[1]).arg(digits[2]);
}

QList<int> Square::countedNumbers() const
{
    QList<int> numbers(workingNumbers.begin(), workingNumbers.end());
    // Under this rule the addend is counted as a number of its own, so its digits reach the cells
    // too.
    if (rule == ThirdNumberRule::NineteenAdded)
        numbers << kSquareAddend;
    return numbers;
}

LibrarySelection Square::texts() const
{
    // The cells go in first, digit by digit, then the lines in table order. append throws for a
    // key the catalogue lacks, so each key built here must exist on its shelf.
    LibrarySelection selection;
    for (int digit = 1; digit <= 9; ++digit)
        selection.append(SquareCellText(digit, cell(digit)));
    for (const SquareLineEntry& entry : kSquareLines)
        selection.append(SquareLineText(entry.line, line(entry.line)));
    return selection;
}

SquareOutcome SquareOf(QDate birthDate)
{
    Square square;
    square.birthDate = birthDate;
    square.dateDigits = DateDigits(birthDate);
    int first = 0;
    for (const int digit : square.dateDigits)
        first += digit;
    // The first digit of the day that is not 0: 2 for the 29th, 5 for the 5th.
    square.dayDigit = square.dateDigits[0] != 0 ? square.dateDigits[0] : square.dateDigits[1];
    int third = 0;
    if (birthDate.year() >= kSquareRuleYear) {
        square.rule = ThirdNumberRule::NineteenAdded;
        third = first + kSquareAddend;
    } else {
        square.rule = ThirdNumberRule::DayDigitTwiceSubtracted;
        third = first - 2 * square.dayDigit;
        // A small digit sum cannot bear the subtraction: 09.01.1000 has 11 - 2 * 9 = -7. The
        // refusal carries the numbers that led to it.
        if (third < 1)
            return SquareRefusal{birthDate, first, square.dayDigit, third};
    }
    // By the subtracting rule 14.12.1985 has first 31 and third 31 - 2 * 1 = 29, which makes 31,
    // 4, 29 and 11. The digit sums are not reduced further, so 11 puts two 1s in the square.
    square.workingNumbers = {first, SquareDigitSum(first), third, SquareDigitSum(third)};

    for (const int digit : square.dateDigits)
        CountDigits(square.cells, digit);
    for (const int number : square.countedNumbers())
        CountDigits(square.cells, number);
    // The lines read the cells, so they can be summed only after both counting loops.
    for (const SquareLineEntry& entry : kSquareLines) {
        int& sum = square.lines[static_cast<std::size_t>(entry.line)];
        for (const int digit : entry.digits)
            sum += square.cell(digit);
    }
    return square;
}

QString CellText(int digit, int count)
{
    // The digit is repeated as often as it occurs, so three 1s read 111; an empty cell shows a
    // dash.
    return count > 0 ? QString(count, QChar(static_cast<char16_t>(u'0' + digit)))
                     : QStringLiteral("—");
}

int LineLevel(int sum)
{
    // Sums up to 2 are level 1, 3 to 5 level 2, and 6 or more level 3.
    return sum <= 2 ? 1 : sum <= 5 ? 2 : 3;
}

LibraryFile SquareCellText(int digit, int count)
{
    return FileOn(Shelf::SquareCell,
                  QStringLiteral("%1-%2").arg(digit).arg(std::min(count, kSixOrMore)));
}

LibraryFile SquareLineText(SquareLine line, int sum)
{
    // Keys number the lines from 1 while the enumerators start at 0: a sum of 4 on the first line
    // asks for "1-2".
    return FileOn(Shelf::SquareLine,
                  QStringLiteral("%1-%2").arg(static_cast<int>(line) + 1).arg(LineLevel(sum)));
}

} // namespace zifarion
