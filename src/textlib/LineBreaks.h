#pragma once

#include <QString>

namespace zifarion {

// The text with each CR LF, lone CR and lone LF written as CR LF, the line
// break of every text the program shows and writes.
QString WithCrLfBreaks(const QString& text);

} // namespace zifarion
