#pragma once

#include <QStringList>

namespace zifarion {

// Prints the lines one below the other on the default printer, starting a new
// page when one is full. False when the printer could not be opened or a
// page could not be started.
bool PrintLines(const QStringList& lines);

} // namespace zifarion
