/*
 * Sets up the topic window for Topic::Personal with three rows of caption and number, and fills in
 * the numbers when personalNumbers is called.
 */
#include "Unit10.h"

#include "WindowLook.h"

#include <QLabel>

namespace zifarion {

TForm10::TForm10(Forms& forms, Platform& platform, const TextLibrary& library)
    : TopicWindow(Topic::Personal, {QString(), {729, 464}}, forms, platform, library)
{
    setObjectName(QStringLiteral("Form10"));
    FitCaption(addLabel(QStringLiteral("Label1"), {8, 408}, kPersonalYearCaption));
    // The value labels get no text here and stay blank until personalNumbers runs; they share x =
    // 170 to line up.
    Label2 = addLabel(QStringLiteral("Label2"), {170, 408});
    FitCaption(addLabel(QStringLiteral("Label3"), {8, 424}, kPersonalMonthCaption));
    Label4 = addLabel(QStringLiteral("Label4"), {170, 424});
    FitCaption(addLabel(QStringLiteral("Label5"), {8, 440}, kPersonalDayCaption));
    Label6 = addLabel(QStringLiteral("Label6"), {170, 440});
}

void TForm10::personalNumbers(const PersonalNumbers& numbers)
{
    showNumber(Label2, numbers.year);
    showNumber(Label4, numbers.month);
    showNumber(Label6, numbers.day);
}

} // namespace zifarion
