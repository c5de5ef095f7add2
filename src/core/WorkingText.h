#pragma once

#include "Calculation.h"

#include <QString>

namespace zifarion {

// The working of a calculation as plain Russian text for a fixed-width font:
// a small table of the name's letters, then each number with its sum and the
// arrows of its reduction, lines ending in '\n'. The calculation holds its
// steps (WithSteps::Yes).
QString WorkingText(const Calculation& calculation);

// One number's steps on one line: "1 + 4 + 6 = 11 → 2", or "|1 − 7| = 6".
QString StepsLine(const NumberSteps& steps);

} // namespace zifarion
