#include "Reduction.h"

#include "StrictInt.h"

#include <QString>

namespace zifarion {

int SumFirstTwoDigits(int x)
{
    long long magnitude = x < 0 ? -static_cast<long long>(x) : x;
    if (magnitude >= 10) {
        while (magnitude >= 100)
            magnitude /= 10;
        return static_cast<int>(magnitude / 10 + magnitude % 10);
    }
    // One digit: reading the missing second digit fails as the text does.
    const QString digits = QString::number(x < 0 ? -static_cast<long long>(x) : x);
    return StrToInt(digits.mid(0, 1)) + StrToInt(digits.mid(1, 1));
}

int FoldToDigit(int x)
{
    if (x >= 10 && x <= 108)
        return (x - 1) % 9 + 1;
    return x;
}

int ReduceToDigit(int x, SecondStep secondStep)
{
    if (x <= 9)
        return x;
    const int firstSum = SumFirstTwoDigits(x);
    if (firstSum <= 9)
        return firstSum;
    return secondStep == SecondStep::FoldToDigit ? FoldToDigit(firstSum)
                                                 : SumFirstTwoDigits(firstSum);
}

} // namespace zifarion
