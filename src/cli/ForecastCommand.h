#pragma once

#include "CommandMode.h"

#include <QByteArray>

namespace zifarion::cli {

// What --forecast prints, or writes to --out: the forecast as text (UTF-8,
// the CR LF line breaks of the report kept), as JSON, or the working of its
// day as «Ход расчёта» shows it.
QByteArray ForecastOutputBytes(const ForecastMode& mode);

// The month's forecast as the PDF the forecast window saves.
QByteArray ForecastPdfBytes(const ForecastMode& mode);

} // namespace zifarion::cli
