#pragma once

#include <QString>

namespace zifarion {

// One text of the interpretation library, named by its folder below the
// library root ("" for the root, else ending in '/'), its stem and its key:
// {"PlanV/Mental/", "Mentel", "1"} is PlanV/Mental/Mentel(1).txt.
struct LibraryFile {
    QString folder;
    QString stem;
    QString key;

    // The text's place in LibraryCatalogue(), or -1 for a file the library
    // does not hold.
    int index = -1;

    QString relativePath() const { return folder + stem + u'(' + key + QStringLiteral(").txt"); }
    bool operator==(const LibraryFile& other) const
    {
        return folder == other.folder && stem == other.stem && key == other.key;
    }
};

} // namespace zifarion
