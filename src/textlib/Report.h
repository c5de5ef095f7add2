#pragma once

#include "core/Calculation.h"

#include <QList>
#include <QString>

namespace zifarion {

class LibraryReader;
class MemoText;
class TextLibrary;

// Appends the whole text of each topic memo, in report order, as one line
// each: nothing of its own between them, so a block that ends with a line
// break is followed by an empty line and an empty block is an empty line.
void AssembleReport(const QList<const MemoText*>& blocks, MemoText& report);

// The report of one calculation from fresh topic memos, as the report window
// assembles it after a calculation fills its topic windows.
QString ComposeReport(const Calculation& calculation, const TextLibrary& library);
// The same with the texts read by `reader`.
QString ComposeReport(const Calculation& calculation, LibraryReader& reader);

} // namespace zifarion
