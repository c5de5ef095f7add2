#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <array>

namespace zifarion {

// A month as a Russian wall calendar sets it out: weeks from Monday to
// Sunday, the first holding the 1st; a place before the 1st or after the
// last day holds an invalid date.
using CalendarWeek = std::array<QDate, 7>;
QList<CalendarWeek> MonthWeeks(int year, int month);

// "январь" … "декабрь" for 1..12.
QString MonthName(int month);
// "Январь 2026".
QString MonthAndYear(int year, int month);
// "14 декабря 2025, воскресенье".
QString DateInWords(QDate date);
// "понедельник" … "воскресенье" and "Пн" … "Вс" for Qt's 1 (Monday) .. 7.
QString WeekdayName(int dayOfWeek);
QString WeekdayShortName(int dayOfWeek);

} // namespace zifarion
