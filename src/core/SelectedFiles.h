#pragma once

#include "LibraryFile.h"
#include "TopicInputs.h"

#include <QList>

namespace zifarion {

// The library texts that one calculation opens, in the order the topic
// windows read them, found by running their selections without reading.
QList<LibraryFile> SelectedFiles(const TopicInputs& inputs, const QString& todayText);

} // namespace zifarion
