#pragma once

#include "LibraryFile.h"

#include <QList>
#include <QString>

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
    Pair
};

// Whether the library holds a text with `key` on `shelf`; a selection never
// asks for any other.
bool ShelfHolds(Shelf shelf, const QString& key);

// The text with `key` on `shelf`.
LibraryFile FileOn(Shelf shelf, const QString& key);

// Every text of the library, each once, shelf by shelf in the order above: the
// texts a report selects and the pair texts that compare two people.
const QList<LibraryFile>& LibraryCatalogue();

} // namespace zifarion
