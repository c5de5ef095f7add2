#pragma once

#include <QStringList>

class QFont;

namespace zifarion {

// Prints the lines one below the other in `font` on the default printer,
// starting a new page when one is full. False when the printer could not be
// opened or a page could not be started.
bool PrintLines(const QStringList& lines, const QFont& font);

} // namespace zifarion
