/*
 * Writes dates as dd.MM.yyyy and reads their digits back from fixed places. The three digit sums
 * share SumDigitsAt, which reads through DateDigitAt. No step checks the whole text beforehand, so
 * a wrong character throws only when a sum reaches its position.
 */
#include "DateText.h"

#include "StrictInt.h"

#include <algorithm>
#include <iterator>

namespace zifarion {

namespace {
// Positions count from 1 and step over the dots at 3 and 6.
constexpr int kDayPositions[] = {1, 2};
constexpr int kMonthPositions[] = {4, 5};
constexpr int kYearPositions[] = {7, 8, 9, 10};

// Appends to `digits` without clearing it, and digits read before a failing position stay there.
// For "27.03.1985" the year positions give 1 + 9 + 8 + 5 = 23.
template <std::size_t N>
int SumDigitsAt(const QString& dateText, const int (&positions)[N], QList<int>* digits)
{
    int sum = 0;
    for (const int position : positions) {
        const int digit = DateDigitAt(dateText, position);
        if (digits)
            digits->append(digit);
        sum += digit;
    }
    return sum;
}
} // namespace

bool HasFourDigitYear(QDate date)
{
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

QString DateText(QDate date)
{
    QString text;
    WriteDateText(date, text);
    return text;
}

void WriteDateText(QDate date, QString& text)
{
    // An invalid date yields zeros here and so is written as 00.00.0000.
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    // A year of at most four digits, as every date here has, is written directly.
    if (year >= 0 && year <= 9999) {
        // The remainder drops the higher digits: for 1985 the hundreds come from 1985 / 100 = 19,
        // which leaves 9.
        const auto digit = [](int value) { return QChar(u'0' + value % 10); };
        const QChar digits[] = {digit(day / 10),    digit(day),        u'.',
                                digit(month / 10),  digit(month),      u'.',
                                digit(year / 1000), digit(year / 100), digit(year / 10),
                                digit(year)};
        text.resize(std::size(digits));
        std::copy(std::begin(digits), std::end(digits), text.data());
        return;
    }
    // The width of 4 is a minimum, so a five-digit year makes the text longer than ten characters.
    text = QStringLiteral("%1.%2.%3")
               .arg(date.day(), 2, 10, QLatin1Char('0'))
               .arg(date.month(), 2, 10, QLatin1Char('0'))
               .arg(date.year(), 4, 10, QLatin1Char('0'));
}

int DateDigitAt(const QString& dateText, int position)
{
    const qsizetype index = position - 1;
    if (index >= 0 && index < dateText.size()) {
        const char16_t c = dateText[index].unicode();
        if (c >= u'0' && c <= u'9')
            return c - u'0';
    }
    // Anything but a digit fails with the conversion's own message.
    return StrToInt(dateText.mid(index, 1));
}

int DaySum(const QString& dateText, QList<int>* digits)
{
    return SumDigitsAt(dateText, kDayPositions, digits);
}

int MonthSum(const QString& dateText, QList<int>* digits)
{
    return SumDigitsAt(dateText, kMonthPositions, digits);
}

int YearSum(const QString& dateText, QList<int>* digits)
{
    return SumDigitsAt(dateText, kYearPositions, digits);
}

} // namespace zifarion
