/*
 * Turns a month's forecast into a calendar table for the report, where a day's number gives both
 * the middle text and the fill of its cell.
 */
#include "ForecastPdf.h"

#include "core/MonthCalendar.h"

#include <array>

namespace zifarion {

QColor DayNumberColor(int number)
{
    static const std::array<QColor, 9> colors = {
        QColor(255, 214, 165), QColor(253, 246, 160), QColor(202, 255, 191),
        QColor(155, 246, 255), QColor(160, 196, 255), QColor(205, 190, 255),
        QColor(255, 198, 255), QColor(255, 173, 173), QColor(222, 222, 222)};
    // Number 1 takes entry 0 and 9 takes entry 8; 0, a day before the birth, falls outside the
    // range and gives white.
    return number >= 1 && number <= 9 ? colors[static_cast<std::size_t>(number - 1)]
                                      : QColor(Qt::white);
}

ReportTable MonthForecastTable(const MonthForecast& forecast)
{
    ReportTable table;
    for (int weekday = 1; weekday <= 7; ++weekday)
        table.heads << WeekdayShortName(weekday);
    for (const CalendarWeek& week : MonthWeeks(forecast.year, forecast.month)) {
        QList<ReportTableCell> row;
        for (const QDate& day : week) {
            if (!day.isValid()) {
                // The blank still takes a place, so later days stay under their own weekday.
                row.append(ReportTableCell{});
                continue;
            }
            const int number = forecast.days.at(day.day() - 1).number;
            // A day before the birth keeps its date and has no number.
            row.append({QString::number(day.day()),
                        number == 0 ? QString() : QString::number(number), DayNumberColor(number)});
        }
        table.rows.append(row);
    }
    return table;
}

} // namespace zifarion
