#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QPageLayout;
class QPagedPaintDevice;

namespace zifarion {

// Whom a report is for: its first line, naming the second person too for
// the reading of a pair; and what it tells of, when that is not the whole
// report, on the line below.
struct ReportTitle {
    QString name;
    QString birthDate;
    QString subject = {};
    QString secondName = {};
    QString secondBirthDate = {};

    // "АННА, 05.03.1980", or "АННА, 05.03.1980 и ИВАН, 12.07.1978".
    QString text() const;
};

// A table set between a report's title and its lines, such as a month's
// calendar: a row of column heads, then rows of cells. A cell shows a small
// text in its corner and a larger one in its middle on its own colour; an
// empty cell is left blank.
struct ReportTableCell {
    QString corner;
    QString middle;
    QColor fill = Qt::white;
};

struct ReportTable {
    QStringList heads;
    QList<QList<ReportTableCell>> rows;
};

// The font of a report: in the report window until the user picks another,
// printed, and in a PDF of zifarion-report. Times New Roman of 16 pixels,
// which on paper is 12 points.
QFont ReportFont();

// The report's pages: A4 with its margins.
QPageLayout ReportPageLayout();

// Paints the report on the pages of `device` (a PDF or a printer), inside its
// page layout at `resolution` dots per inch: the title line, then the
// report's lines, split as a saved report splits them and wrapped to the
// page, in `font` when it has Cyrillic letters and else in a Cyrillic serif,
// and in `color`; `table`, when given, stands between the title and the lines. Upper-case lines are
// the library's headings and are set bold; every page carries its number. Returns the number of
// pages. Where no installed font has Cyrillic letters it throws Error and paints nothing.
int PaintReport(QPagedPaintDevice& device, int resolution, const ReportTitle& title,
                const QString& reportText, const QFont& font, const QColor& color,
                const ReportTable* table = nullptr);

// The report painted as an A4 PDF document; the fonts are embedded and the
// text can be selected and copied. Needs a QGuiApplication.
QByteArray ReportPdf(const ReportTitle& title, const QString& reportText, const QFont& font,
                     const QColor& color = Qt::black, const ReportTable* table = nullptr);

} // namespace zifarion
