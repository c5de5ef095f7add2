/*
 * Draws each line at a baseline that moves down by the font's line spacing.
 */
#include "LinePrinter.h"

#include <QPainter>
#include <QPrinter>

namespace zifarion {

bool PrintLines(const QStringList& lines, const QFont& font)
{
    QPrinter printer;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setFont(font);
    const int lineHeight = painter.fontMetrics().lineSpacing();
    const int pageHeight = painter.viewport().height();
    int y = lineHeight;
    bool printed = true;
    for (const QString& line : lines) {
        // With a spacing of 20 and a height of 100, baselines 20 to 100 hold five lines; the
        // sixth, at 120, opens a page.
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
    // end() comes first so that it runs even after a failed page.
    return painter.end() && printed;
}

} // namespace zifarion
