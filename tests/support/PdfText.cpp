/*
 * Extracts a PDF's text by running pdftotext, or gives nullopt where that tool is not installed,
 * which a caller can tell from an empty text.
 */
#include "PdfText.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace zifarion {

std::optional<QString> PdfText(const QString& pdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return std::nullopt;
    QProcess process;
    // The last "-" sends the text to standard output.
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000)) << "pdftotext did not finish";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace zifarion
