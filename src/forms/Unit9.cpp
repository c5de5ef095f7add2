/*
 * Lays out a caption, an age and a number label for each life stage, and fills them through two
 * overrides, one for numbers and one for ages. Entry i of those three arrays belongs to the same
 * stage.
 */
#include "Unit9.h"

#include "WindowLook.h"

#include <QLabel>

namespace zifarion {

TForm9::TForm9(Forms& forms, Platform& platform, const TextLibrary& library)
    : TopicWindow(Topic::LifeStages, {QString(), {729, 464}}, forms, platform, library)
{
    setObjectName(QStringLiteral("Form9"));
    const int valueTops[] = {408, 424, 440};
    for (std::size_t i = 0; i < valueLabels.size(); ++i) {
        valueLabels[i] = addLabel(QStringLiteral("Label%1").arg(i + 1), {200, valueTops[i]});
        // Hidden here, yet lifeStageNumbers still passes them the day, month and year values.
        valueLabels[i]->hide();
    }
    // The names do not run on: the fourth stage has Label10, Label11 and, from 12 + i with i = 3,
    // Label15.
    const QString captionNames[] = {"Label4", "Label5", "Label6", "Label10"};
    const QString stageNames[] = {"Label7", "Label8", "Label9", "Label11"};
    const QPoint captionPlaces[] = {{8, 408}, {8, 424}, {8, 440}, {296, 406}};
    const QPoint stagePlaces[] = {{250, 408}, {250, 424}, {250, 440}, {520, 406}};
    const QPoint agePlaces[] = {{150, 408}, {150, 424}, {150, 440}, {450, 406}};
    for (std::size_t i = 0; i < captionLabels.size(); ++i) {
        captionLabels[i] = addLabel(captionNames[i], captionPlaces[i], kStageCaptions[i]);
        FitCaption(captionLabels[i]);
        stageLabels[i] = addLabel(stageNames[i], stagePlaces[i]);
        ageLabels[i] = addLabel(QStringLiteral("Label%1").arg(12 + i), agePlaces[i]);
    }
}

void TForm9::lifeStageNumbers(const LifeStageNumbers& numbers)
{
    const int values[] = {numbers.day, numbers.month, numbers.year};
    for (std::size_t i = 0; i < valueLabels.size(); ++i)
        showNumber(valueLabels[i], values[i]);
    for (std::size_t i = 0; i < stageLabels.size(); ++i)
        showNumber(stageLabels[i], numbers.stages[i]);
}

void TForm9::lifeStageAges(const LifeStageAges& ages)
{
    for (std::size_t i = 0; i < ageLabels.size(); ++i) {
        ageLabels[i]->setText(LifeStageAgeText(ages, i));
        // The width follows the text, so each change needs a new fit. FitCaption only enlarges, so
        // a label keeps the widest size it has needed.
        FitCaption(ageLabels[i]);
    }
}

} // namespace zifarion
