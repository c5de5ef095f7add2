#include "ForecastJson.h"

#include "JsonObject.h"

#include "core/DateText.h"

namespace zifarion::cli {

namespace {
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
    JsonObject json(out);
    AppendHeading(json, heading, forecast.personalYear)
        .number("month", forecast.personalMonth)
        .file("monthFile", PersonalMonthText(forecast.personalMonth))
        .objects("days", forecast.days.size(), [&forecast](JsonObject& day, qsizetype i) {
            const ForecastDay& each = forecast.days[i];
            day.string("date", DateText(each.date))
                .number("number", each.number)
                .file("file", PersonalDayText(each.number));
        });
    json.finish();
}

void AppendYearForecastJson(std::string& out, const ForecastHeading& heading, int year,
                            int personalYear, const std::array<int, 12>& months)
{
    JsonObject json(out);
    AppendHeading(json, heading, personalYear)
        .objects("months", 12, [&](JsonObject& month, qsizetype i) {
            const int number = months[static_cast<std::size_t>(i)];
            month
                .string("month", QStringLiteral("%1.%2")
                                     .arg(i + 1, 2, 10, QLatin1Char('0'))
                                     .arg(year, 4, 10, QLatin1Char('0')))
                .number("number", number)
                .file("file", PersonalMonthText(number));
        });
    json.finish();
}

QString ForecastJsonKeysText()
{
    return QStringLiteral("name, birthDate, forecast, year, yearFile and, for a month, month, "
                          "monthFile and days [{date, number, file}], for a year, months "
                          "[{month, number, file}]");
}

} // namespace zifarion::cli
