#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

namespace zifarion {

// Whom a report is for: its first line.
struct ReportTitle {
    QString name;
    QString birthDate;
};

// The font of a report: in the report window until the user picks another,
// printed, and in a PDF of zifarion-report. Times New Roman of 16 pixels,
// which on paper is 12 points.
QFont ReportFont();

// The report as an A4 PDF document: the title line, then the report's lines,
// split as a saved report splits them and wrapped to the page, in `font` when
// it has Cyrillic letters and else in a Cyrillic serif. Upper-case lines are
// the library's headings and are set bold; every page carries its number.
// The fonts are embedded and the text can be selected and copied.
// Where no installed font has Cyrillic letters it throws Error and makes
// nothing. Needs a QGuiApplication.
QByteArray ReportPdf(const ReportTitle& title, const QString& reportText, const QFont& font);

} // namespace zifarion
