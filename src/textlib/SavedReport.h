#pragma once

#include <QByteArray>
#include <QString>

namespace zifarion {

// How a saved report's characters are written: Windows-1251 as the program
// always has, or UTF-8, which the usual Linux editors read.
enum class ReportEncoding { Windows1251, Utf8 };

// The bytes a saved report holds: its lines, split at CR LF, lone CR and
// lone LF, each ended by CR LF, in `encoding` without a byte-order mark.
QByteArray SavedReportBytes(const QString& reportText,
                            ReportEncoding encoding = ReportEncoding::Windows1251);
// Any part of a report as its file holds it: every line break as CR LF, in
// `encoding`; a last line without a break keeps none.
QByteArray ReportTextBytes(const QString& text, ReportEncoding encoding);

// False for a report of nothing but line breaks and spaces, such as the nine
// empty blocks a failed calculation leaves: there is nothing in it to save.
bool HoldsAReport(const QString& reportText);

// Writes the report to `path` as SavedReportBytes, as OutputFile writes a
// file: a failed save leaves a file that was there as it was, and says why.
void SaveReportFile(const QString& path, const QString& reportText,
                    ReportEncoding encoding = ReportEncoding::Windows1251);

// Writes any form of a report, such as its PDF document, as SaveReportFile
// writes the text.
void SaveReportBytes(const QString& path, const QByteArray& bytes);

} // namespace zifarion
