/*
 * Checks how a typed birth date is read, how a refusal is worded, and how a full age is counted.
 * BirthDate::Read turns text into a value that holds either a valid date or one fault, and
 * message() words that fault around a quotation supplied by the caller. AgeOn is tested apart from
 * the reading, on dates built directly.
 */
#include "core/BirthDate.h"
#include "QtPrinters.h"
#include "core/Age.h"

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

using Fault = BirthDate::Fault;

// The text is UTF-8 and is decoded before reading, which matters for the row with digits that are
// not ASCII.
struct DateCase {
    const char* text;
    QDate date; // invalid where the text names none
    Fault fault;
};

// What the window, --date, --today and a batch line all take, and why not.
TEST(BirthDate, TakesTheWindowsFormsInItsRangeAndNamesEachFault)
{
    // With dots, day and month may have one or two digits but the year needs four; without dots
    // exactly eight digits are taken. 1900 and 2100 divide by 100 but not by 400, so they have no
    // 29 February, while 2000 does. Year 0 is reported before an impossible day: 0.0.0000 is
    // OutOfRange, not NoSuchDay.
    const DateCase cases[] = {
        {"10.01.1960", QDate(1960, 1, 10), Fault::None},
        {"5.3.1980", QDate(1980, 3, 5), Fault::None},
        {"05.3.1980", QDate(1980, 3, 5), Fault::None},
        {"05031980", QDate(1980, 3, 5), Fault::None},
        {"29.02.2000", QDate(2000, 2, 29), Fault::None},
        {"31.12.1600", QDate(1600, 12, 31), Fault::None},
        {"01.01.0001", QDate(1, 1, 1), Fault::None},
        {"31.12.9999", QDate(9999, 12, 31), Fault::None},
        {"", {}, Fault::WrongForm},
        {"1.1.60", {}, Fault::WrongForm},
        {"10.01.60", {}, Fault::WrongForm},
        {"5.3.19800", {}, Fault::WrongForm},
        {"100.01.1960", {}, Fault::WrongForm},
        {"..1960", {}, Fault::WrongForm},
        {"10.01", {}, Fault::WrongForm},
        {"0503198", {}, Fault::WrongForm},
        {" 10.01.1960", {}, Fault::WrongForm},
        {"10.01.1960\r", {}, Fault::WrongForm},
        {"10-01-1960", {}, Fault::WrongForm},
        {"+1.01.1960", {}, Fault::WrongForm},
        {"\u0663\u0660.01.1960", {}, Fault::WrongForm},
        {"29.02.1900", {}, Fault::NoSuchDay},
        {"29.02.2100", {}, Fault::NoSuchDay},
        {"00.01.1960", {}, Fault::NoSuchDay},
        {"31.04.2000", {}, Fault::NoSuchDay},
        {"10.13.1960", {}, Fault::NoSuchDay},
        {"10.01.0000", {}, Fault::OutOfRange},
        {"0.0.0000", {}, Fault::OutOfRange},
    };
    for (const DateCase& c : cases) {
        const BirthDate read = BirthDate::Read(QString::fromUtf8(c.text));
        EXPECT_EQ(read.fault(), c.fault) << c.text;
        EXPECT_EQ(read.valid(), c.fault == Fault::None) << c.text;
        // A refused text must leave no date behind: the {} in its row is a null QDate, and two
        // null dates compare equal.
        EXPECT_EQ(read.date(), c.date) << c.text;
    }
}

TEST(BirthDate, SaysWhatIsWrongOnePerFault)
{
    const std::pair<const char*, QString> messages[] = {
        {"1.1.60", QStringLiteral("\"1.1.60\" is not a date of the form DD.MM.YYYY")},
        {"29.02.2100", QStringLiteral("\"29.02.2100\" is not a day of the calendar")},
        {"01.01.0000", QStringLiteral("\"01.01.0000\" is not between 01.01.0001 and 31.12.9999")},
        {"10.01.1960", QString()},
    };
    for (const auto& [text, message] : messages) {
        // The caller does the quoting, so message() must insert this text as it stands and add no
        // quotes of its own. A date without a fault gives an empty message.
        const QString quoted = u'"' + QString::fromUtf8(text) + u'"';
        EXPECT_EQ(BirthDate::Read(QString::fromUtf8(text)).message(quoted), message) << text;
    }
}

} // namespace

// The age «Картотека» shows beside a person.
TEST(BirthDate, AnAgeIsTheFullYearsOnTheDay)
{
    const struct {
        const char* label;
        QDate birth;
        QDate day;
        // Empty means not born yet on that day, which differs from 0, the age during the first
        // year.
        std::optional<int> age;
    } cases[] = {
        {"the day before the birthday", QDate(1980, 3, 5), QDate(2026, 3, 4), 45},
        {"on the birthday", QDate(1980, 3, 5), QDate(2026, 3, 5), 46},
        {"born on 29 February, on 28 February", QDate(2000, 2, 29), QDate(2025, 2, 28), 24},
        {"born on 29 February, on 1 March", QDate(2000, 2, 29), QDate(2025, 3, 1), 25},
        {"on the day of birth", QDate(2026, 12, 16), QDate(2026, 12, 16), 0},
        {"before the birth", QDate(2026, 12, 17), QDate(2026, 12, 16), std::nullopt},
        {"the first year", QDate(1, 1, 1), QDate(9999, 12, 31), 9998},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        // The birth comes first and the day second; swapped, the first row would give no age
        // instead of 45.
        EXPECT_EQ(AgeOn(row.birth, row.day), row.age);
    }
}
