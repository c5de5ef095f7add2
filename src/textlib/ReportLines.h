#pragma once

#include <QString>
#include <QStringList>

namespace zifarion {

// The lines of a report as it is saved and printed: split at CR LF, lone CR
// and lone LF; a final line break ends the last line and adds no empty one.
QStringList ReportLines(const QString& reportText);

} // namespace zifarion
