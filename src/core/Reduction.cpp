/*
 * Brings sums down to one digit by adding leading digits, with a choice of how to finish when the
 * first sum still has two.
 */
#include "Reduction.h"

#include "Steps.h"
#include "StrictInt.h"

#include <QString>

namespace zifarion {

int SumFirstTwoDigits(int x)
{
    // Widened first, because the smallest int has no positive counterpart in int.
    long long magnitude = x < 0 ? -static_cast<long long>(x) : x;
    if (magnitude >= 10) {
        // Drops digits from the right until two are left: 108 becomes 10 and gives 1.
        while (magnitude >= 100)
            magnitude /= 10;
        return static_cast<int>(magnitude / 10 + magnitude % 10);
    }
    // One digit: reading the missing second digit fails as the text does.
    const QString digits = QString::number(x < 0 ? -static_cast<long long>(x) : x);
    return StrToInt(digits.mid(0, 1)) + StrToInt(digits.mid(1, 1));
}

int FoldToDigit(int x, QList<int>* values)
{
    NoteValue(values, x);
    // The closed form of a repeated digit sum; taking 1 off first lets multiples of nine give 9
    // instead of 0: 18 gives 17 % 9 + 1 = 9.
    const int folded = x >= 10 && x <= 108 ? (x - 1) % 9 + 1 : x;
    NoteValue(values, folded);
    return folded;
}

int ReduceToDigit(int x, SecondStep secondStep, QList<int>* values)
{
    NoteValue(values, x);
    // Must come before SumFirstTwoDigits, which throws for one digit.
    if (x <= 9)
        return x;
    const int firstSum = SumFirstTwoDigits(x);
    NoteValue(values, firstSum);
    if (firstSum <= 9)
        return firstSum;
    if (secondStep == SecondStep::FoldToDigit)
        return FoldToDigit(firstSum, values);
    // firstSum is at least 10 here, so it has the second digit this needs.
    const int secondSum = SumFirstTwoDigits(firstSum);
    NoteValue(values, secondSum);
    return secondSum;
}

} // namespace zifarion
