#pragma once

#include "core/Square.h"

#include <QString>
#include <QStringList>

namespace zifarion {

class LibraryReader;

// Whether a reading draws the grid in its own lines of text, or leaves it to
// a table that stands beside the text (a PDF).
enum class SquareGrid { AsText, Elsewhere };

// The reading of a square: a heading with the name and the date, the grid,
// the sum of each line and the working numbers, then the text of each cell
// 1..9 and of each line in order, read whole by `reader`; each text opens
// with its own heading. Lines are separated by CR LF, as in a memo. A text that
// cannot be read throws the reader's error.
QString ComposeSquareReading(const QString& name, const Square& square, LibraryReader& reader,
                             SquareGrid grid = SquareGrid::AsText);

// Why a date has no square, as a reading says it.
QString SquareRefusalText(const SquareRefusal& refusal);

// Two squares side by side, for the reading of a pair: a heading, then for
// each cell the counts of both and for each line the sums of both. A person
// whose date has no square shows "—" and a line that says why.
QStringList PairSquareLines(const QString& firstName, const SquareOutcome& first,
                            const QString& secondName, const SquareOutcome& second);

} // namespace zifarion
