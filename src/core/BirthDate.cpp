/*
 * Reads a date a person typed and, where that fails, says why. Read cuts the text into day, month
 * and year, then checks their form, the range of the year and the calendar, in that order. It
 * stops at the first fault, which message later puts into words.
 */
#include "BirthDate.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace zifarion {

namespace {
bool IsAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}
} // namespace

BirthDate BirthDate::Read(QStringView text)
{
    // No dot means the text is cut by position, so "05031980" becomes 05, 03 and 1980; otherwise
    // there must be exactly two dots.
    const qsizetype firstDot = text.indexOf(u'.');
    const qsizetype secondDot = firstDot < 0 ? -1 : text.indexOf(u'.', firstDot + 1);
    std::array<QStringView, 3> digits;
    if (firstDot < 0 && text.size() == 8)
        digits = {text.sliced(0, 2), text.sliced(2, 2), text.sliced(4, 4)};
    else if (secondDot >= 0 && text.indexOf(u'.', secondDot + 1) < 0)
        digits = {text.first(firstDot), text.sliced(firstDot + 1, secondDot - firstDot - 1),
                  text.sliced(secondDot + 1)};
    else
        return {QDate(), Fault::WrongForm};
    constexpr std::array<qsizetype, 3> kLongest = {2, 2, 4};
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // This holds for an empty part too, which is why emptiness is tested separately for the
        // day and month; the year must have exactly four digits.
        const bool digitsOnly = std::all_of(digits[i].begin(), digits[i].end(), IsAsciiDigit);
        const bool fits = i == 2 ? digits[i].size() == kLongest[i]
                                 : !digits[i].isEmpty() && digits[i].size() <= kLongest[i];
        if (!digitsOnly || !fits)
            return {QDate(), Fault::WrongForm};
        for (const QChar digit : digits[i])
            numbers[i] = numbers[i] * 10 + (digit.unicode() - u'0');
    }
    // The range is whole years, and four digits never pass its last.
    if (numbers[2] < kFirst.year())
        return {QDate(), Fault::OutOfRange};
    // The year is 1 to 9999 by now, so only the day or month can make the date invalid, as in
    // 31.02.1980.
    const QDate date(numbers[2], numbers[1], numbers[0]);
    if (!date.isValid())
        return {QDate(), Fault::NoSuchDay};
    return {date, Fault::None};
}

QString BirthDate::message(const QString& quoted) const
{
    switch (m_fault) {
    case Fault::WrongForm:
        return QCoreApplication::translate("zifarion-report",
                                           "%1 is not a date of the form DD.MM.YYYY")
            .arg(quoted);
    case Fault::NoSuchDay:
        return QCoreApplication::translate("zifarion-report", "%1 is not a day of the calendar")
            .arg(quoted);
    case Fault::OutOfRange:
        // All three are filled in by one call, so a "%2" inside the quoted text is not taken for a
        // placeholder.
        return QCoreApplication::translate("zifarion-report", "%1 is not between %2 and %3")
            .arg(quoted, kFirst.toString(QStringLiteral("dd.MM.yyyy")),
                 kLast.toString(QStringLiteral("dd.MM.yyyy")));
    case Fault::None:
        break;
    }
    return QString();
}

} // namespace zifarion
