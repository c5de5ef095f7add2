// The birth date rule and the strict integer conversion against plain statements
// of their rules.
#include "core/BirthDate.h"
#include "core/Error.h"
#include "core/StrictInt.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {
bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool AllDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(), IsDigit);
}

// Day and month of one or two ASCII digits and a year of four, parted by
// dots, or the eight digits alone; a day that the month has, years 1 to 9999.
std::optional<QDate> ReferenceDate(const QString& text)
{
    const QStringList parts = text.size() == 8 && AllDigits(text)
                                  ? QStringList{text.left(2), text.mid(2, 2), text.mid(4)}
                                  : text.split(u'.');
    if (parts.size() != 3 || parts[0].isEmpty() || parts[0].size() > 2 || parts[1].isEmpty() ||
        parts[1].size() > 2 || parts[2].size() != 4)
        return std::nullopt;
    for (const QString& part : parts)
        if (!AllDigits(part))
            return std::nullopt;
    const int day = parts[0].toInt();
    const int month = parts[1].toInt();
    const int year = parts[2].toInt();
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > lengths[month - 1])
        return std::nullopt;
    return QDate(year, month, day);
}

// An optional sign, then one or more ASCII digits, the value within 32 bits.
std::optional<int> ReferenceInteger(const QString& text)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        i = 1;
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > 1LL << 32)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const zifarion::BirthDate date = zifarion::BirthDate::Read(text);
    if ((date.valid() ? std::optional<QDate>(date.date()) : std::nullopt) != ReferenceDate(text))
        std::abort();

    std::optional<int> converted;
    try {
        converted = zifarion::StrToInt(text);
    } catch (const zifarion::ConversionError&) {
    }
    if (converted != ReferenceInteger(text))
        std::abort();
    return 0;
}
