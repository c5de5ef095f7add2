#pragma once

#include "Compatibility.h"

#include <QString>

namespace zifarion {

// How the numbers of a pair were reached, in the style of the working of one
// calculation: the rule, each number of the pair with its sum and the arrows
// of its reduction, and which text the pair reads; lines end in '\n'.
QString CompatibilityWorkingText(const Compatibility& pair);

} // namespace zifarion
