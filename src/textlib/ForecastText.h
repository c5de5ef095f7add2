#pragma once

#include "core/Forecast.h"

#include <QString>

namespace zifarion {

class LibraryReader;

// "Прогноз на март 2026": what a month's forecast is called.
QString ForecastSubject(int year, int month);

// The whole of one library text as memo text (CR LF lines), read line by line
// as the topic windows read theirs.
QString LibraryText(LibraryReader& reader, const LibraryFile& file);

// How a month's forecast shows its days: as a list to read on its own, after
// a heading naming the month, with each day's number one a line; or below a
// calendar that names the month and shows the days' numbers, with the text
// of each day number the month holds, headed by its days.
enum class ForecastDays { NumberList, Texts };

// A month's forecast as memo text: the personal year and month numbers each
// with its text, and the days as `days` says, from the birth day on.
QString MonthForecastText(const MonthForecast& forecast, LibraryReader& reader, ForecastDays days);

// A year's forecast as memo text: its heading, the personal year number with
// its text, then the months with their personal month numbers, from the
// birth month on.
QString YearForecastText(int year, int personalYear, const std::array<int, 12>& months,
                         LibraryReader& reader);

} // namespace zifarion
