#include "CoreNumberTopics.h"

#include "StrictInt.h"

namespace zifarion {

void SelectCoreNumberText(Shelf shelf, const QString& fieldText, TopicSink& sink)
{
    const QString key = QString::number(StrToInt(fieldText));
    if (ShelfHolds(shelf, key))
        sink.loadWholeText(FileOn(shelf, key));
}

} // namespace zifarion
