/*
 * Lays a month out as weeks and puts dates into Russian words. The names sit in tables that start
 * at 0, while months and weekdays are numbered from 1, so each lookup subtracts one. The lookups
 * go through at(), which throws std::out_of_range for a number outside the table, 0 included.
 */
#include "MonthCalendar.h"

namespace zifarion {

namespace {
const std::array<QString, 12> kMonthNames = {
    QStringLiteral("январь"),  QStringLiteral("февраль"), QStringLiteral("март"),
    QStringLiteral("апрель"),  QStringLiteral("май"),     QStringLiteral("июнь"),
    QStringLiteral("июль"),    QStringLiteral("август"),  QStringLiteral("сентябрь"),
    QStringLiteral("октябрь"), QStringLiteral("ноябрь"),  QStringLiteral("декабрь")};
// The genitive forms, which Russian needs after a day number: "14 декабря", but "декабрь 2025".
const std::array<QString, 12> kMonthsOfDays = {
    QStringLiteral("января"),  QStringLiteral("февраля"), QStringLiteral("марта"),
    QStringLiteral("апреля"),  QStringLiteral("мая"),     QStringLiteral("июня"),
    QStringLiteral("июля"),    QStringLiteral("августа"), QStringLiteral("сентября"),
    QStringLiteral("октября"), QStringLiteral("ноября"),  QStringLiteral("декабря")};
const std::array<QString, 7> kWeekdayNames = {
    QStringLiteral("понедельник"), QStringLiteral("вторник"), QStringLiteral("среда"),
    QStringLiteral("четверг"),     QStringLiteral("пятница"), QStringLiteral("суббота"),
    QStringLiteral("воскресенье")};
const std::array<QString, 7> kWeekdayShortNames = {
    QStringLiteral("Пн"), QStringLiteral("Вт"), QStringLiteral("Ср"), QStringLiteral("Чт"),
    QStringLiteral("Пт"), QStringLiteral("Сб"), QStringLiteral("Вс")};
} // namespace

QList<CalendarWeek> MonthWeeks(int year, int month)
{
    QList<CalendarWeek> weeks;
    const QDate first(year, month, 1);
    // Qt counts Monday as 1, so a month that begins on a Sunday starts at place 6. For an invalid
    // year or month the place is meaningless but goes unused: the loop does not run, and one week
    // of invalid dates comes back.
    std::size_t place = static_cast<std::size_t>(first.dayOfWeek() - 1);
    weeks.append(CalendarWeek{});
    for (QDate day = first; day.isValid() && day.month() == month; day = day.addDays(1)) {
        // The next week is opened only once there is a day to put in it, so a month that ends on a
        // Sunday gets no empty last week: February 2021, 28 days from a Monday, has exactly four.
        if (place == 7) {
            weeks.append(CalendarWeek{});
            place = 0;
        }
        weeks.last()[place++] = day;
    }
    return weeks;
}

QString MonthName(int month)
{
    return kMonthNames.at(static_cast<std::size_t>(month - 1));
}

QString MonthAndYear(int year, int month)
{
    QString name = MonthName(month);
    name[0] = name[0].toUpper();
    // The year is padded to four digits, so 987 is written 0987.
    return name + u' ' + QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

QString DateInWords(QDate date)
{
    return QStringLiteral("%1 %2 %3, %4")
        .arg(date.day())
        .arg(kMonthsOfDays.at(static_cast<std::size_t>(date.month() - 1)))
        .arg(date.year())
        .arg(WeekdayName(date.dayOfWeek()));
}

QString WeekdayName(int dayOfWeek)
{
    return kWeekdayNames.at(static_cast<std::size_t>(dayOfWeek - 1));
}

QString WeekdayShortName(int dayOfWeek)
{
    return kWeekdayShortNames.at(static_cast<std::size_t>(dayOfWeek - 1));
}

} // namespace zifarion
