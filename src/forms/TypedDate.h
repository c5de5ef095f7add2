#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace zifarion {

// How the birth date field takes what a person types: a day, a month and a
// four-digit year, parted by dots. Dots come by themselves after a full day
// or month, and a dot, comma, slash or space typed moves on to the next part.

// The text of the field and where its caret stands, with what the last
// keystrokes did there: how many digits were typed one after another into the
// part the caret is in, and whether the caret came to the start of this part
// by itself after the part before was typed whole.
struct DateTyping {
    QString text;
    int caret = 0;
    int typedInPart = 0;
    bool advanced = false;

    friend bool operator==(const DateTyping&, const DateTyping&) = default;
};

// Whether a typed character parts the date.
bool IsDateSeparator(QChar character);

// The field after one more character is typed at the caret; nothing if the
// field cannot place it without making another date of what is typed (a
// letter, a fifth digit of the year, a day typed over from its middle).
std::optional<DateTyping> TypeIntoDate(const DateTyping& field, QChar typed);

// Whether the text has all its parts, a year of four digits included, so a
// person who stops typing here is done.
bool DateLooksComplete(QStringView text);

} // namespace zifarion
