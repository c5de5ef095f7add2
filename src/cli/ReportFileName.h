#pragma once

#include <QString>

namespace zifarion::cli {

// The file a batch line's report is saved as: NNNNNN-NAME.txt, the line
// number in at least six digits, then the name with every character that a
// file name cannot hold on some system (/ \ : * ? " < > |, control
// characters) and every leading dot (a hidden file, or "..") replaced by _.
QString ReportFileName(qint64 lineNumber, const QString& name);

} // namespace zifarion::cli
