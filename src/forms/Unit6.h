#pragma once

#include "TopicWindow.h"

namespace zifarion {

// Holds the text of the reality number, loaded anew on every fill call.
class TForm6 : public TopicWindow {
    Q_OBJECT
public:
    TForm6(Forms& forms, Platform& platform, const TextLibrary& library);

    void LoadNumberText() { fillMemo(); }
};

} // namespace zifarion
