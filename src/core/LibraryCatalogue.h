#pragma once

#include "LibraryFile.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <string_view>

namespace zifarion {

// The shelves of the interpretation library: the texts of one kind, sharing a
// folder and a file-name stem and told apart by their keys.
enum class Shelf {
    Destiny,
    BirthForce,
    Heart,
    Appearance,
    Reality,
    PhysicalPlane,
    MentalPlane,
    EmotionalPlane,
    IntuitivePlane,
    PlaneTotal,
    Intensity,
    GroupSummary,
    Challenge,
    Habit,
    LifeStage,
    PersonalYear,
    PersonalMonth,
    PersonalDay,
    Pair,
    SquareCell,
    SquareLine
};

// Whether the library holds a text with `key` on `shelf`; a selection never
// asks for any other.
bool ShelfHolds(Shelf shelf, QStringView key);

// The text with `key` on `shelf`. A key the shelf does not have names a file
// all the same, outside the catalogue.
LibraryFile FileOn(Shelf shelf, QStringView key);

// The catalogue's own entry for the text with `key` on `shelf`, or nullptr
// when the shelf has no such text.
const LibraryFile* FindOnShelf(Shelf shelf, QStringView key);
// The same for the key "<number><suffix>" (7 and "-0" name "7-0"), found
// without making the key as text.
const LibraryFile* FindOnShelf(Shelf shelf, int number, std::string_view suffix = {});

// Hands `use` the text FileOn names, as the catalogue holds it when the shelf
// has it, so that nothing is copied.
template <typename Use> void UseFileOn(Shelf shelf, QStringView key, Use&& use)
{
    if (const LibraryFile* file = FindOnShelf(shelf, key))
        use(*file);
    else
        use(FileOn(shelf, key));
}
template <typename Use> void UseFileOn(Shelf shelf, int number, std::string_view suffix, Use&& use)
{
    if (const LibraryFile* file = FindOnShelf(shelf, number, suffix))
        use(*file);
    else
        use(FileOn(shelf, QString::number(number) +
                              QLatin1String(suffix.data(), static_cast<qsizetype>(suffix.size()))));
}

// Every text of the library, each once, shelf by shelf in the order above: the
// texts a report selects, the pair texts that compare two people and the
// texts that read the square of a birth date.
const QList<LibraryFile>& LibraryCatalogue();

} // namespace zifarion
