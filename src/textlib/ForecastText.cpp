/*
 * Builds the texts of month and year forecasts by adding lines to a local memo and returning what
 * it holds. The numbers come ready from the caller, while the texts that explain them come through
 * the LibraryReader passed in. Nothing here catches what that reader throws, so a failed read
 * gives no forecast instead of a partial one.
 */
#include "ForecastText.h"

#include "LibraryReader.h"
#include "MemoText.h"

#include "core/BirthCycles.h"
#include "core/DateText.h"
#include "core/MonthCalendar.h"

#include <QStringList>

namespace zifarion {

namespace {
void AppendNumberAndText(MemoText& memo, const QString& caption, int number,
                         const LibraryFile& file, LibraryReader& reader)
{
    // In a memo that is still empty this leaves a blank first line, as happens when a month's text
    // goes without its heading.
    memo.appendLine(QString());
    memo.appendLine(caption + u' ' + QString::number(number));
    reader.appendTextLines(memo, file);
}

void AppendDayList(MemoText& memo, const MonthForecast& forecast)
{
    memo.appendLine(QString());
    memo.appendLine(QStringLiteral("ЧИСЛА ДНЕЙ"));
    for (const ForecastDay& day : forecast.days) {
        // A day with number 0 has nothing to show and gets no line.
        if (day.number == 0)
            continue;
        memo.appendLine(QStringLiteral("%1, %2: %3")
                            .arg(DateText(day.date), WeekdayName(day.date.dayOfWeek()))
                            .arg(day.number));
    }
}

// Each number once, in the order 1..9, after the days that have it.
void AppendDayTexts(MemoText& memo, const MonthForecast& forecast, LibraryReader& reader)
{
    for (int number = 1; number <= 9; ++number) {
        // If the 3rd, 12th and 21st have number 5, their heading reads "ДНИ С ЧИСЛОМ 5: 3, 12,
        // 21".
        QStringList days;
        for (const ForecastDay& day : forecast.days) {
            if (day.number == number)
                days << QString::number(day.date.day());
        }
        // The text of a number that no day has is not even asked for, so its absence cannot fail
        // the forecast.
        if (days.isEmpty())
            continue;
        memo.appendLine(QString());
        memo.appendLine(QStringLiteral("ДНИ С ЧИСЛОМ %1: %2").arg(number).arg(days.join(u", ")));
        reader.appendTextLines(memo, PersonalDayText(number));
    }
}
} // namespace

QString ForecastSubject(int year, int month)
{
    // The year is padded with zeros to four digits: 987 becomes 0987.
    return QStringLiteral("Прогноз на %1 %2")
        .arg(MonthName(month))
        .arg(year, 4, 10, QLatin1Char('0'));
}

QString LibraryText(LibraryReader& reader, const LibraryFile& file)
{
    MemoText memo;
    reader.appendTextLines(memo, file);
    return memo.text();
}

QString MonthForecastText(const MonthForecast& forecast, LibraryReader& reader, ForecastDays days)
{
    MemoText memo;
    if (days == ForecastDays::NumberList) {
        memo.appendLine(QStringLiteral("ПРОГНОЗ НА %1")
                            .arg(MonthAndYear(forecast.year, forecast.month).toUpper()));
    }
    AppendNumberAndText(memo, kPersonalYearCaption, forecast.personalYear,
                        PersonalYearText(forecast.personalYear), reader);
    AppendNumberAndText(memo, kPersonalMonthCaption, forecast.personalMonth,
                        PersonalMonthText(forecast.personalMonth), reader);
    // The list needs no library text for its days; the other form asks for one text per number
    // found.
    if (days == ForecastDays::NumberList)
        AppendDayList(memo, forecast);
    else
        AppendDayTexts(memo, forecast, reader);
    return memo.text();
}

QString YearForecastText(int year, int personalYear, const std::array<int, 12>& months,
                         LibraryReader& reader)
{
    MemoText memo;
    memo.appendLine(QStringLiteral("ПРОГНОЗ НА %1 ГОД").arg(year, 4, 10, QLatin1Char('0')));
    AppendNumberAndText(memo, kPersonalYearCaption, personalYear, PersonalYearText(personalYear),
                        reader);
    memo.appendLine(QString());
    memo.appendLine(QStringLiteral("ЧИСЛА МЕСЯЦЕВ"));
    for (int month = 1; month <= 12; ++month) {
        // The array counts from 0, so March is read from months[2]. A month whose number is 0 is
        // left out.
        const int number = months[static_cast<std::size_t>(month - 1)];
        if (number != 0)
            memo.appendLine(QStringLiteral("%1: %2").arg(MonthAndYear(year, month)).arg(number));
    }
    return memo.text();
}

} // namespace zifarion
