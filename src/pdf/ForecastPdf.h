#pragma once

#include "ReportPdf.h"

#include "core/Forecast.h"

#include <QColor>

namespace zifarion {

// The colour a day of the forecast calendar is painted in for its personal
// day number 1..9, on the screen and on paper alike: soft enough to read a
// dark digit on.
QColor DayNumberColor(int number);

// The month's calendar as a report table: the weekdays, then a row for each
// week, each day with its date in the corner and its number in the middle.
ReportTable MonthForecastTable(const MonthForecast& forecast);

} // namespace zifarion
