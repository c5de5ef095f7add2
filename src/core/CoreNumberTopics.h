#pragma once

#include "LibraryCatalogue.h"
#include "TopicSink.h"

namespace zifarion {

// A core number selects its text on `shelf`: 1..9 its own file, any other
// number none.
void SelectCoreNumberText(Shelf shelf, int number, TopicSink& sink);

} // namespace zifarion
