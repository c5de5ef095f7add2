#include "DateArgument.h"

namespace zifarion::cli {

namespace {
// The number written by the ASCII digits text[from, from + count), or -1.
int DigitsAt(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (const QChar c : text.sliced(from, count)) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}
} // namespace

std::optional<QDate> ParseDateArgument(const QString& text)
{
    // Exactly DD.MM.YYYY in ASCII digits.
    const QStringView date(text);
    if (date.size() != 10 || date[2] != u'.' || date[5] != u'.')
        return std::nullopt;
    const int day = DigitsAt(date, 0, 2);
    const int month = DigitsAt(date, 3, 2);
    const int year = DigitsAt(date, 6, 4);
    if (day < 0 || month < 0 || year < 0 || !QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

} // namespace zifarion::cli
