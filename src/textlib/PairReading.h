#pragma once

#include "core/Compatibility.h"

#include <QString>

namespace zifarion {

class LibraryReader;

// The reading of a pair as the compatibility window shows and saves it: a
// heading with both names, a line for each number of the pair (both values
// and the pair's), an empty line, both squares side by side (PairSquareLines),
// an empty line, then the whole text of the pair read by `reader`. Lines are separated by CR LF, as
// in a memo. A text that cannot be read throws the reader's error.
QString ComposePairReading(const Compatibility& pair, LibraryReader& reader);

} // namespace zifarion
