#pragma once

#include "CommandMode.h"

#include <QByteArray>

namespace zifarion::cli {

// What --forecast prints, or writes to --out: the forecast as text (printed
// in UTF-8, written to --out as a report is saved: Windows-1251 unless
// --encoding says utf-8; CR LF line breaks), as JSON, or the working of its
// day as «Ход расчёта» shows it.
QByteArray ForecastOutputBytes(const ForecastMode& mode);

// The month's forecast as the PDF the forecast window saves.
QByteArray ForecastPdfBytes(const ForecastMode& mode);

} // namespace zifarion::cli
