#pragma once

#include "LibraryCatalogue.h"
#include "TopicSink.h"

#include <QString>

namespace zifarion {

// A core number's field text selects its text on `shelf`: 1..9 its own file,
// any other integer none. A field without an integer throws ConversionError.
void SelectCoreNumberText(Shelf shelf, const QString& fieldText, TopicSink& sink);

} // namespace zifarion
