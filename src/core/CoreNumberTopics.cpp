#include "CoreNumberTopics.h"

namespace zifarion {

void SelectCoreNumberText(Shelf shelf, int number, TopicSink& sink)
{
    const QString key = QString::number(number);
    if (ShelfHolds(shelf, key))
        sink.loadWholeText(FileOn(shelf, key));
}

} // namespace zifarion
