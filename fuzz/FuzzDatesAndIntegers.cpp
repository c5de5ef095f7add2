// Date arguments and the strict integer conversion against plain statements
// of their rules.
#include "cli/DateArgument.h"
#include "core/Error.h"
#include "core/StrictInt.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {
bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// dd.MM.yyyy in ASCII digits, a day that the month has, years 1 to 9999.
std::optional<QDate> ReferenceDate(const QString& text)
{
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return std::nullopt;
    for (const int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!IsDigit(text[i]))
            return std::nullopt;
    const auto number = [&text](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i)
            value = value * 10 + (text[i].unicode() - u'0');
        return value;
    };
    const int day = number(0, 2);
    const int month = number(3, 2);
    const int year = number(6, 4);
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
    if (zifarion::cli::ParseDateArgument(text) != ReferenceDate(text))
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
