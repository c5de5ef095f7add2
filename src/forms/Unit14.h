#pragma once

#include "MenuWindow.h"

namespace zifarion {

class TsLabelFX;

// The help window: one fixed text on the method, the use of the program and
// the terms of its use.
class TForm14 : public MenuWindow {
    Q_OBJECT
public:
    TForm14(Forms& forms, Platform& platform);

    TsLabelFX* sLabelFX1;
};

// The help text: fifteen lines, each ended by an explicit line break but the last.
QString HelpText();

} // namespace zifarion
