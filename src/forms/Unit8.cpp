/*
 * Places seven number labels on a topic window and refills them when challenges() is called.
 */
#include "Unit8.h"

#include <QLabel>

namespace zifarion {

TForm8::TForm8(Forms& forms, Platform& platform, const TextLibrary& library)
    : TopicWindow(Topic::Challenges, {QString(), {729, 464}}, forms, platform, library)
{
    setObjectName(QStringLiteral("Form8"));
    // The order counts: challenges() fills the labels by the same index, so places[0] belongs to
    // the day and places[3] to the first challenge.
    const QPoint places[] = {{140, 408}, {140, 424}, {143, 440}, {300, 424},
                             {320, 424}, {340, 424}, {360, 424}};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = addLabel(QStringLiteral("Label%1").arg(i + 1), places[i]);
}

void TForm8::challenges(const Challenges& numbers)
{
    const int shown[] = {numbers.day,       numbers.month,     numbers.year,     numbers.values[0],
                         numbers.values[1], numbers.values[2], numbers.values[3]};
    for (std::size_t i = 0; i < labels.size(); ++i)
        showNumber(labels[i], shown[i]);
}

} // namespace zifarion
