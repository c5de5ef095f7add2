/*
 * Converts text to int one character at a time, so spaces, separators and non-ASCII digits are
 * refused.
 */
#include "StrictInt.h"

#include "Error.h"

#include <limits>

namespace zifarion {

int StrToInt(const QString& text)
{
    const auto fail = [&text]() {
        return ConversionError(QStringLiteral("''%1'' is not a valid integer value").arg(text));
    };
    qsizetype position = 0;
    bool negative = false;
    if (position < text.size() && (text[position] == u'-' || text[position] == u'+')) {
        negative = text[position] == u'-';
        ++position;
    }
    // Catches both the empty text and a lone sign.
    if (position == text.size())
        throw fail();

    long long value = 0;
    for (; position < text.size(); ++position) {
        const char16_t c = text[position].unicode();
        if (c < u'0' || c > u'9')
            throw fail();
        value = value * 10 + (c - u'0');
        // Checking after each digit keeps `value` far from overflow however long the text is. The
        // one extra unit lets "-2147483648" through; without a minus it fails below.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            throw fail();
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throw fail();
    return static_cast<int>(value);
}

} // namespace zifarion
