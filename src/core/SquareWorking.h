#pragma once

#include "Square.h"

#include <QString>

namespace zifarion {

// How a square was reached, in the style of the working of a calculation: the
// date's eight digits, each working number with its sum, which rule made the
// third and why, the digits each cell counts and the sum of each line; lines
// end in '\n'. It only writes out what SquareOf noted.
QString SquareWorkingText(const Square& square);

// The working numbers as a reading lists them: "34, 7, 24, 6", and "и 19"
// after them when the rule added it.
QString WorkingNumbersText(const Square& square);

} // namespace zifarion
