#include "TypedDate.h"

#include <QList>

#include <algorithm>
#include <array>

namespace zifarion {

namespace {
constexpr QChar kDot = u'.';
constexpr int kPartCount = 3;
constexpr std::array<int, kPartCount> kPartDigits = {2, 2, 4};

bool IsAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

// The part of the date the caret stands in: its number and its place in the text.
struct Part {
    int index = 0;
    int start = 0;
    int end = 0;

    int length() const { return end - start; }
    bool full() const { return length() >= kPartDigits[static_cast<std::size_t>(index)]; }
    bool last() const { return index == kPartCount - 1; }
};

Part PartAt(const QString& text, int caret)
{
    Part part;
    part.index = std::min(static_cast<int>(text.left(caret).count(kDot)), kPartCount - 1);
    part.start = caret == 0 ? 0 : static_cast<int>(text.lastIndexOf(kDot, caret - 1) + 1);
    const auto nextDot = text.indexOf(kDot, caret);
    part.end = static_cast<int>(nextDot < 0 ? text.size() : nextDot);
    return part;
}

bool DotAt(const QString& text, int position)
{
    return position < text.size() && text[position] == kDot;
}

// Puts the caret at the start of the next part, adding the dot if there is none yet.
std::optional<DateTyping> MoveToNextPart(DateTyping field, const Part& part)
{
    if (part.last())
        return std::nullopt;
    if (!DotAt(field.text, part.end))
        field.text.insert(part.end, kDot);
    field.caret = part.end + 1;
    field.typedInPart = 0;
    field.advanced = false;
    return field;
}

std::optional<DateTyping> TypeDigit(DateTyping field, QChar digit)
{
    const Part part = PartAt(field.text, field.caret);
    if (part.full()) {
        // A digit after a full part starts the next one only where none follows
        // yet; before a dot it would land in a part the person did not mean.
        if (field.caret == part.end) {
            if (DotAt(field.text, part.end))
                return std::nullopt;
            const std::optional<DateTyping> next = MoveToNextPart(field, part);
            return next ? TypeDigit(*next, digit) : std::nullopt;
        }
        // A full part is typed over, as on a printed form.
        field.text[field.caret] = digit;
    } else {
        field.text.insert(field.caret, digit);
    }
    ++field.caret;
    ++field.typedInPart;
    field.advanced = false;
    const Part grown = PartAt(field.text, field.caret);
    if (grown.full() && field.caret == grown.end && !grown.last()) {
        const bool typedWhole = field.typedInPart == grown.length();
        std::optional<DateTyping> next = MoveToNextPart(field, grown);
        next->advanced = typedWhole;
        return next;
    }
    return field;
}

std::optional<DateTyping> TypeSeparator(DateTyping field)
{
    const Part part = PartAt(field.text, field.caret);
    // A dot that came by itself is not doubled by the one typed after it, nor
    // is one typed twice.
    if (part.length() == 0 || (field.caret == part.start && field.advanced)) {
        field.advanced = false;
        return field;
    }
    // Before the digits of a part the person did not type, a separator would
    // keep them as the start of the date.
    if (field.caret == part.start)
        return std::nullopt;
    // Inside a part it ends the part there: the digits after the caret belong
    // to the date that is being typed over.
    field.text.remove(field.caret, part.end - field.caret);
    return MoveToNextPart(field, PartAt(field.text, field.caret));
}
} // namespace

bool IsDateSeparator(QChar character)
{
    return character == kDot || character == u',' || character == u'/' || character == u' ';
}

std::optional<DateTyping> TypeIntoDate(const DateTyping& field, QChar typed)
{
    if (IsAsciiDigit(typed))
        return TypeDigit(field, typed);
    if (IsDateSeparator(typed))
        return TypeSeparator(field);
    return std::nullopt;
}

bool DateLooksComplete(QStringView text)
{
    const QList<QStringView> parts = text.split(kDot);
    return (parts.size() == 1 && text.size() == 8) ||
           (parts.size() == kPartCount && parts[2].size() == kPartDigits[2]);
}

} // namespace zifarion
