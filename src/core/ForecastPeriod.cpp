/*
 * Reads the month or year a forecast is asked for and writes it back in a fixed form. Read checks
 * the form first, then the month, then the year, and keeps the first fault it finds in the
 * returned object. Callers test valid() before using the numbers, since a refused period may carry
 * zeros, and message() puts the fault into words.
 */
#include "ForecastPeriod.h"

#include "BirthDate.h"

#include <QCoreApplication>

namespace zifarion {

namespace {
// Empty text is refused too, which catches the missing month in ".2026".
bool AllAsciiDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}
} // namespace

ForecastPeriod ForecastPeriod::Read(QStringView text)
{
    // Only the first dot splits: "1.03.2026" leaves "03.2026" as the year, which fails the length
    // check.
    const qsizetype dot = text.indexOf(u'.');
    const QStringView yearText = dot < 0 ? text : text.mid(dot + 1);
    const QStringView monthText = dot < 0 ? QStringView() : text.left(dot);
    if (yearText.size() != 4 || !AllAsciiDigits(yearText) ||
        (dot >= 0 && (monthText.size() > 2 || !AllAsciiDigits(monthText))))
        return {0, 0, Fault::WrongForm};
    const int year = yearText.toInt();
    // Month 0 marks a whole year, so a typed "00.2026" has to be refused below or it would pass
    // for one.
    const int month = dot < 0 ? 0 : monthText.toInt();
    if (dot >= 0 && (month < 1 || month > 12))
        return {year, 0, Fault::NoSuchMonth};
    if (year < BirthDate::kFirst.year() || year > BirthDate::kLast.year())
        return {year, month, Fault::OutOfRange};
    return {year, month, Fault::None};
}

QString ForecastPeriod::text() const
{
    // Padding makes "3.2026" come back as "03.2026".
    const QString year = QStringLiteral("%1").arg(m_year, 4, 10, QLatin1Char('0'));
    return wholeYear() ? year
                       : QStringLiteral("%1.%2").arg(m_month, 2, 10, QLatin1Char('0')).arg(year);
}

QString ForecastPeriod::message(const QString& quoted) const
{
    switch (m_fault) {
    case Fault::WrongForm:
        return QCoreApplication::translate("zifarion-report",
                                           "%1 is not a month MM.YYYY or a year YYYY")
            .arg(quoted);
    case Fault::NoSuchMonth:
        return QCoreApplication::translate("zifarion-report",
                                           "%1 names no month: a month is 01 to 12")
            .arg(quoted);
    case Fault::OutOfRange:
        return QCoreApplication::translate("zifarion-report", "%1 is not between %2 and %3")
            .arg(quoted, QString::number(BirthDate::kFirst.year()).rightJustified(4, u'0'),
                 QString::number(BirthDate::kLast.year()));
    case Fault::None:
        break;
    }
    return QString();
}

} // namespace zifarion
