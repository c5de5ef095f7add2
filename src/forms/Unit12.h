#pragma once

#include "MenuWindow.h"

class QLineEdit;

namespace zifarion {

class TsLabelFX;
class TsWebLabel;

// The author window: who wrote the program, an invitation to write, the
// e-mail address to copy and the web site to open.
class TForm12 : public MenuWindow {
    Q_OBJECT
public:
    TForm12(Forms& forms, Platform& platform);

    void sWebLabel1Click(QObject* sender);

    TsLabelFX* sLabelFX1;
    TsLabelFX* sLabelFX2;
    TsLabelFX* sLabelFX3;
    QLineEdit* Edit1;
    TsWebLabel* sWebLabel1;
    TsLabelFX* sLabelFX4;

private:
    void setupWindow();
    void setupCaptions();
    void setupContacts();
};

} // namespace zifarion
