#pragma once

#include "TopicWindow.h"

namespace zifarion {

// Collects today's personal year text and the personal day line; its labels
// show the personal year, month and day numbers.
class TForm10 : public TopicWindow {
    Q_OBJECT
public:
    TForm10(Forms& forms, Platform& platform, const TextLibrary& library);

    QLabel* Label2; // personal year
    QLabel* Label4; // personal month
    QLabel* Label6; // personal day

protected:
    void personalNumbers(const PersonalNumbers& numbers) override;
};

} // namespace zifarion
