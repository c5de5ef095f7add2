#pragma once

#include "TForm.h"

#include <chrono>

class QLabel;
class QTimer;

namespace zifarion {

// How long the splash stays up at start.
inline constexpr std::chrono::milliseconds kSplashTime{3000};

// The splash: a picture without a frame in the middle of the screen. Its timer
// runs from creation and goes off once; start-up waits for that.
class TForm15 : public TForm {
    Q_OBJECT
public:
    TForm15(Forms& forms, Platform& platform, std::chrono::milliseconds time = kSplashTime);

    void Timer1Timer(QObject* sender);

    // Whether the splash time still runs.
    bool timerEnabled() const;

    QLabel* Image1;
    QTimer* Timer1;
};

} // namespace zifarion
