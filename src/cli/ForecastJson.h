#pragma once

#include "core/Forecast.h"

#include <QString>

#include <array>
#include <string>

namespace zifarion::cli {

// Whom a forecast is for and which period it covers ("03.2026" or "2026").
struct ForecastHeading {
    QString name;
    QString birthDate;
    QString period;
};

// A month's forecast as one JSON object: name, birthDate, forecast (the
// period), year and month (the personal numbers) with yearFile and
// monthFile, and days [{date, number, file}].
void AppendMonthForecastJson(std::string& out, const ForecastHeading& heading,
                             const MonthForecast& forecast);

// A year's forecast: name, birthDate, forecast, year with yearFile, and
// months [{month, number, file}].
void AppendYearForecastJson(std::string& out, const ForecastHeading& heading, int year,
                            int personalYear, const std::array<int, 12>& months);

// The keys as the help lists them.
QString ForecastJsonKeysText();

} // namespace zifarion::cli
