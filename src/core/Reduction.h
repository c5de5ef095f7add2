#pragma once

#include <QList>

namespace zifarion {

// Adds the first two decimal digits of x and ignores the rest (100..108 give
// 1). A one-digit x has no second digit and throws ConversionError.
int SumFirstTwoDigits(int x);

// The digit sum repeated down to one digit, for 10..108; every other value
// comes back unchanged.
//
// This and ReduceToDigit note their way in `values` when it is given: x,
// then each value a step turns it into.
int FoldToDigit(int x, QList<int>* values = nullptr);

// How a number finishes when its first digit sum is still above 9. Both give
// the same digit for every value that can occur; each number keeps its own.
enum class SecondStep { FoldToDigit, SumFirstTwoDigits };

// Reduces 0..108 to one digit: x itself up to 9, else the sum of its first two
// digits, and if that is still above 9 the second step.
int ReduceToDigit(int x, SecondStep secondStep, QList<int>* values = nullptr);

} // namespace zifarion
