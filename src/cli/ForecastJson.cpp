/*
 * Writes a forecast as a single JSON object straight onto the end of the caller's string. Both
 * forms start with the keys of AppendHeading, then add an array of days or months, leaving out
 * those whose number is 0. JsonObject's constructor opens the object and finish() closes it, so
 * finish() has to come last.
 */
#include "ForecastJson.h"

#include "JsonObject.h"

#include "core/DateText.h"

#include <algorithm>

namespace zifarion::cli {

namespace {
// Returns the same object, so that callers chain their own keys after these.
JsonObject& AppendHeading(JsonObject& json, const ForecastHeading& heading, int personalYear)
{
    return json.string("name", heading.name)
        .string("birthDate", heading.birthDate)
        .string("forecast", heading.period)
        .number("year", personalYear)
        .file("yearFile", PersonalYearText(personalYear));
}
} // namespace

void AppendMonthForecastJson(std::string& out, const ForecastHeading& heading,
                             const MonthForecast& forecast)
{
    QList<ForecastDay> days;
    for (const ForecastDay& day : forecast.days) {
        // Filtered beforehand, because objects() needs the count up front and writes an element
        // for each index.
        if (day.number != 0)
            days.append(day);
    }
    JsonObject json(out);
    AppendHeading(json, heading, forecast.personalYear)
        .number("month", forecast.personalMonth)
        .file("monthFile", PersonalMonthText(forecast.personalMonth))
        .objects("days", days.size(), [&days](JsonObject& day, qsizetype i) {
            const ForecastDay& each = days[i];
            day.string("date", DateText(each.date))
                .number("number", each.number)
                .file("file", PersonalDayText(each.number));
        });
    json.finish();
}

void AppendYearForecastJson(std::string& out, const ForecastHeading& heading, int year,
                            int personalYear, const std::array<int, 12>& months)
{
    // The months from the birth on: those before it have the number 0.
    const auto born = std::find_if(months.begin(), months.end(), [](int n) { return n != 0; });
    // With zeros for January to April, first is 4 and eight objects follow, starting at month 05.
    // With twelve zeros first is 12 and the array is empty.
    const qsizetype first = born - months.begin();
    JsonObject json(out);
    AppendHeading(json, heading, personalYear)
        .objects("months", 12 - first, [&](JsonObject& month, qsizetype i) {
            const int number = months[static_cast<std::size_t>(first + i)];
            month
                .string("month", QStringLiteral("%1.%2")
                                     .arg(first + i + 1, 2, 10, QLatin1Char('0'))
                                     .arg(year, 4, 10, QLatin1Char('0')))
                .number("number", number)
                .file("file", PersonalMonthText(number));
        });
    json.finish();
}

QString ForecastJsonKeysText()
{
    // Kept by hand: a key added or renamed above must be changed here too.
    return QStringLiteral("name, birthDate, forecast, year, yearFile and, for a month, month, "
                          "monthFile and days [{date, number, file}], for a year, months "
                          "[{month, number, file}]");
}

} // namespace zifarion::cli
