#pragma once

#include "pdf/ReportPdf.h"

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace zifarion {

class Platform;

// A text a window saves as the report is saved: the text, whom it is for
// (the first line of its PDF) and the font and colour of its PDF.
struct ReadingToSave {
    QString text;
    ReportTitle title;
    QFont font;
    QColor color;
};

// Asks where to save, starting in `folder` (the documents folder where it is
// gone), and then in the folder chosen; asks before replacing a file; writes
// Windows-1251 or UTF-8 text, or a PDF for a name ending in .pdf. Nothing
// happens when the person cancels; a failed write throws Error and leaves the
// file as it was.
void SaveReading(Platform& platform, QWidget* parent, QString& folder,
                 const ReadingToSave& reading);

} // namespace zifarion
