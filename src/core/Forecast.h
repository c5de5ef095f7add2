#pragma once

#include "BirthCycles.h"
#include "LibraryFile.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

namespace zifarion {

// The personal numbers of any day, by the rule that gives today's: the day
// stands where today would. The day's year must have four digits.
PersonalNumbers PersonalNumbersOn(const QString& birthDateText, QDate day,
                                  PersonalSteps* steps = nullptr);

// A person has no personal numbers before the birth: the days, months and
// years that end before it carry the number 0, and a forecast of them is
// refused or shows them without a number.
QDate BirthDayOf(const QString& birthDateText);
// Whether `last`, the last day of a stretch of time, comes before the birth.
bool EndsBeforeBirth(const QString& birthDateText, QDate last);

struct ForecastDay {
    QDate date;
    int number = 0; // the personal day number; 0 before the birth

    friend bool operator==(const ForecastDay&, const ForecastDay&) = default;
};

// One month ahead or behind: its personal year and month numbers and every
// day with its personal day number.
struct MonthForecast {
    int year = 0;
    int month = 0;
    int personalYear = 0;
    int personalMonth = 0;
    QList<ForecastDay> days;
};

MonthForecast ForecastMonth(const QString& birthDateText, int year, int month);

// The personal month numbers of January to December of `year`; 0 for a
// month that ends before the birth.
std::array<int, 12> ForecastYear(const QString& birthDateText, int year);

struct CycleYear {
    int year = 0;
    int number = 0; // the personal year number

    friend bool operator==(const CycleYear&, const CycleYear&) = default;
};

// The nine-year cycle that holds `year`: from the year whose personal year is
// 1 to the one whose personal year is 9. The personal year grows by one each
// calendar year, as a year's digit sum keeps its remainder by nine; years
// outside 1..9999 are left out, and a year before the birth year has 0.
QList<CycleYear> NineYearCycle(const QString& birthDateText, int year);

// The library's texts for the personal numbers.
LibraryFile PersonalYearText(int number);
LibraryFile PersonalMonthText(int number);
LibraryFile PersonalDayText(int number);

} // namespace zifarion
