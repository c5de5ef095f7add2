#pragma once

#include "LibraryCatalogue.h"
#include "TopicSink.h"

#include <QString>

namespace zifarion {

// The five numbers whose meaning is one whole text each, in report order.
enum class CoreNumber { Destiny, BirthForce, Heart, Appearance, Reality };

struct CoreNumberTopic {
    QString caption; // the topic window's caption
    Shelf shelf;
};

const CoreNumberTopic& TopicOf(CoreNumber number);

// The number's field text selects its text: 1..9 its own file, any other
// integer none. A field without an integer throws ConversionError.
void SelectCoreNumberText(CoreNumber number, const QString& fieldText, TopicSink& sink);

} // namespace zifarion
