#pragma once

#include "TopicWindow.h"

#include <array>

namespace zifarion {

// Collects the texts of the four challenges of the birth date and the habit
// text of the name's length; its labels show the numbers behind them.
class TForm8 : public TopicWindow {
    Q_OBJECT
public:
    TForm8(Forms& forms, Platform& platform, const TextLibrary& library);

    // Label1..Label3: day, month and year value; Label4..Label7: challenges.
    std::array<QLabel*, 7> labels{};

protected:
    void challenges(const Challenges& numbers) override;
};

} // namespace zifarion
