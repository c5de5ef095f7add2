#pragma once

#include <QString>

#include <optional>

namespace zifarion {

// The text of the PDF file `pdf` as pdftotext reads it (UTF-8, pages in
// order), or nothing when pdftotext is not installed (Debian poppler-utils).
std::optional<QString> PdfText(const QString& pdf);

inline constexpr const char* kNoPdfToText = "pdftotext is missing (Debian package poppler-utils)";

} // namespace zifarion
