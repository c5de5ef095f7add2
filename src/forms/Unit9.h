#pragma once

#include "TopicWindow.h"

#include <array>

namespace zifarion {

// Collects the four life stages of the birth date: for each, its ages and
// the text of its number. Its labels show the numbers and ages.
class TForm9 : public TopicWindow {
    Q_OBJECT
public:
    TForm9(Forms& forms, Platform& platform, const TextLibrary& library);

    std::array<QLabel*, 3> valueLabels{};   // Label1..Label3, hidden
    std::array<QLabel*, 4> captionLabels{}; // Label4, Label5, Label6, Label10
    std::array<QLabel*, 4> stageLabels{};   // Label7, Label8, Label9, Label11
    std::array<QLabel*, 4> ageLabels{};     // Label12..Label15

protected:
    void lifeStageNumbers(const LifeStageNumbers& numbers) override;
    void lifeStageAges(const LifeStageAges& ages) override;
};

} // namespace zifarion
