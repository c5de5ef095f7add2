#pragma once

#include "LibraryFile.h"
#include "TopicInputs.h"

#include <QList>

namespace zifarion {

class TopicNumbersObserver;

// The library texts that one calculation opens, in the order the topic
// windows read them, found by running their selections without reading.
// The numbers the topics compute on the way are told to `observer`.
QList<LibraryFile> SelectedFiles(const TopicInputs& inputs, const QString& todayText,
                                 TopicNumbersObserver* observer = nullptr);

} // namespace zifarion
