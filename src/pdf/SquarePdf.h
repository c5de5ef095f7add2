#pragma once

#include "ReportPdf.h"

#include "core/Square.h"

namespace zifarion {

// The grid of a square as a report table: a row for each row of the grid,
// each cell with its digit in the corner and its digits in the middle, and
// the row's line with its sum beside it; the heads name the columns' lines
// with their sums.
ReportTable SquareTable(const Square& square);

} // namespace zifarion
