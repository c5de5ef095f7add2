/*
 * Saves a text under a name the person chooses, as plain text or as a PDF. SaveReading settles the
 * starting folder, asks for a name, remembers the folder of that name, confirms a replacement and
 * only then writes. The caller's `folder` is both input and output, so the next save starts where
 * this one ended.
 */
#include "ReadingSave.h"

#include "platform/Platform.h"
#include "textlib/SavedReport.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zifarion {

namespace {
const QString kTextType = QStringLiteral("Текстовый файл (*.txt)");
const QString kUtf8Type = QStringLiteral("Текст в UTF-8 (*.txt)");
const QString kPdfType = QStringLiteral("Документ PDF (*.pdf)");

// Where a person keeps what they save; their home where there is no such folder.
QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The folder may be reported without existing on disk, so it is checked as well.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
} // namespace

void SaveReading(Platform& platform, QWidget* parent, QString& folder, const ReadingToSave& reading)
{
    // An empty path fails this test too, so a first save starts in the documents folder.
    if (!QFileInfo(folder).isDir())
        folder = DocumentsFolder();
    const std::optional<SaveChoice> chosen =
        platform.saveFileName(parent, QStringList{kTextType, kUtf8Type, kPdfType}.join(u";;"),
                              QStringLiteral("txt"), folder);
    if (!chosen)
        return;
    const QString& path = chosen->path;
    // Stored before the question about replacing, so the folder is remembered even when the answer
    // is no.
    folder = QFileInfo(path).absolutePath();
    if (QFileInfo::exists(path) &&
        !platform.confirm(parent, QStringLiteral("Файл «%1» уже существует.\nЗаменить его?")
                                      .arg(QDir::toNativeSeparators(path))))
        return;
    // The name's ending decides on a PDF, not the type picked in the dialog: "a.PDF" chosen under
    // a text type is still written as a PDF. The picked type only selects the encoding of a text.
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0)
        SaveReportBytes(path, ReportPdf(reading.title, reading.text, reading.font, reading.color));
    else
        SaveReportFile(path, reading.text,
                       chosen->filter == kUtf8Type ? ReportEncoding::Utf8
                                                   : ReportEncoding::Windows1251);
}

} // namespace zifarion
