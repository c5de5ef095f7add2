/*
 * Loads a core number's text whole, or leaves the sink untouched when the shelf has none.
 */
#include "CoreNumberTopics.h"

namespace zifarion {

void SelectCoreNumberText(Shelf shelf, int number, TopicSink& sink)
{
    if (const LibraryFile* file = FindOnShelf(shelf, number))
        sink.loadWholeText(*file);
}

} // namespace zifarion
