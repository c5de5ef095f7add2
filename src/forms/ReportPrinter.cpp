/*
 * Prints lines of text from the top of the page down, with a fixed font and even spacing, and
 * breaks pages by height alone; a line too wide for the page is not wrapped.
 */
#include "ReportPrinter.h"

#include "WindowLook.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace zifarion {

bool PrintLines(const QStringList& lines)
{
    QPrinter printer;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setFont(PixelFont(kTimesNewRoman, 16));
    const int lineHeight = painter.fontMetrics().lineSpacing();
    const int pageHeight = painter.viewport().height();
    // drawText takes the baseline, so the first line starts one line height down; at 0 its letters
    // would stand above the page.
    int y = lineHeight;
    bool printed = true;
    for (const QString& line : lines) {
        // With a line height of 20 and a page height of 100, baselines run from 20 to 100, and the
        // sixth line starts a new page.
        if (y > pageHeight) {
            if (!printer.newPage()) {
                printed = false;
                break;
            }
            y = lineHeight;
        }
        painter.drawText(0, y, line);
        y += lineHeight;
    }
    // end() stands first so that it runs even after a failed page.
    return painter.end() && printed;
}

} // namespace zifarion
