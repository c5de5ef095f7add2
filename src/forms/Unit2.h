#pragma once

#include "TopicWindow.h"

namespace zifarion {

// Holds the text of the destiny number, loaded anew on every fill call.
class TForm2 : public TopicWindow {
    Q_OBJECT
public:
    TForm2(Forms& forms, Platform& platform, const TextLibrary& library);

    void LoadNumberText() { fillMemo(); }
};

} // namespace zifarion
