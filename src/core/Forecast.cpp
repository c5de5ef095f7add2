/*
 * Builds forecasts by running the rule for today's personal numbers on other days. Months, years
 * and the nine-year cycle all go through PersonalNumbersOn, and whatever ends before the birth
 * gets 0 instead. The last functions turn a personal number into its library text.
 */
#include "Forecast.h"

#include "BirthDate.h"
#include "DateText.h"
#include "LibraryCatalogue.h"

namespace zifarion {

PersonalNumbers PersonalNumbersOn(const QString& birthDateText, QDate day, PersonalSteps* steps)
{
    return ComputePersonalNumbers(birthDateText, DateText(day), steps);
}

QDate BirthDayOf(const QString& birthDateText)
{
    return BirthDate::Read(birthDateText).date();
}

bool EndsBeforeBirth(const QString& birthDateText, QDate last)
{
    // An invalid birth date puts nothing before the birth. A stretch that ends on the birthday
    // itself is not before it.
    const QDate birth = BirthDayOf(birthDateText);
    return birth.isValid() && last < birth;
}

MonthForecast ForecastMonth(const QString& birthDateText, int year, int month)
{
    MonthForecast forecast;
    forecast.year = year;
    forecast.month = month;
    const QDate first(year, month, 1);
    // Taken on the first of the month even when the birth comes later; only the day entries are
    // set to 0.
    const PersonalNumbers numbers = PersonalNumbersOn(birthDateText, first);
    forecast.personalYear = numbers.year;
    forecast.personalMonth = numbers.month;
    const QDate birth = BirthDayOf(birthDateText);
    // Stops when the day steps into the next month, so month lengths and leap years need no table.
    for (QDate day = first; day.month() == month; day = day.addDays(1)) {
        const bool beforeBirth = birth.isValid() && day < birth;
        forecast.days.append({day, beforeBirth ? 0 : PersonalNumbersOn(birthDateText, day).day});
    }
    return forecast;
}

std::array<int, 12> ForecastYear(const QString& birthDateText, int year)
{
    std::array<int, 12> months{};
    for (int month = 1; month <= 12; ++month) {
        const QDate first(year, month, 1);
        // Tested by the month's last day, so for a birth on 15.03.1985 February 1985 gets 0 and
        // March its number.
        months[static_cast<std::size_t>(month - 1)] =
            EndsBeforeBirth(birthDateText, QDate(year, month, first.daysInMonth()))
                ? 0
                : PersonalNumbersOn(birthDateText, first).month;
    }
    return months;
}

QList<CycleYear> NineYearCycle(const QString& birthDateText, int year)
{
    // The personal year tells how far the cycle has run: 4 in 2026 means it spans 2023 to 2031.
    const int personalYear = PersonalNumbersOn(birthDateText, QDate(year, 1, 1)).year;
    QList<CycleYear> cycle;
    for (int each = year - personalYear + 1; each <= year - personalYear + 9; ++each) {
        // Near either limit the list is therefore shorter than nine.
        if (each < 1 || each > 9999)
            continue;
        cycle.append({each, EndsBeforeBirth(birthDateText, QDate(each, 12, 31))
                                ? 0
                                : PersonalNumbersOn(birthDateText, QDate(each, 1, 1)).year});
    }
    return cycle;
}

LibraryFile PersonalYearText(int number)
{
    // The shelf holds 1 to 9; for 0 FileOn still returns a file name, but one the catalogue lacks.
    return FileOn(Shelf::PersonalYear, QString::number(number));
}

LibraryFile PersonalMonthText(int number)
{
    return FileOn(Shelf::PersonalMonth, QString::number(number));
}

LibraryFile PersonalDayText(int number)
{
    return FileOn(Shelf::PersonalDay, QString::number(number));
}

} // namespace zifarion
