#pragma once

#include "MenuWindow.h"

class QLabel;
class QPushButton;

namespace zifarion {

// The music window: stops the background music and starts it again from its
// beginning. Its pictures follow the buttons, not the sound.
class TForm11 : public MenuWindow {
    Q_OBJECT
public:
    TForm11(Forms& forms, Platform& platform);

    void BitBtn1Click(QObject* sender);
    void BitBtn2Click(QObject* sender);

    QLabel* Image1;       // the loudspeaker sending out waves
    QLabel* Image2;       // the same, crossed out, over Image1 while stopped
    QPushButton* BitBtn1; // play
    QPushButton* BitBtn2; // stop

private:
    void setupPictures();
    void setupButtons();
};

} // namespace zifarion
