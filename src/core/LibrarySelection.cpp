/*
 * Carries the failure path of the inline append and searches a selection by folder, stem and key,
 * leaving the place out of the comparison.
 */
#include "LibrarySelection.h"

#include "Error.h"

#include <algorithm>

namespace zifarion {

void LibrarySelection::refuse(const LibraryFile& file) const
{
    // A negative index tells the two reasons for a refusal apart; any other text got here because
    // the selection was full.
    if (file.index < 0)
        throw Error(QStringLiteral("The library has no text %1.").arg(file.relativePath()));
    throw Error(QStringLiteral("More than %1 texts were selected.").arg(kCapacity));
}

bool LibrarySelection::contains(const LibraryFile& file) const
{
    return std::find(begin(), end(), file) != end();
}

} // namespace zifarion
