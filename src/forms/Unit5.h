#pragma once

#include "CoreNumberWindow.h"

namespace zifarion {

// Holds the text of the appearance number, loaded anew on every fill call.
class TForm5 : public CoreNumberWindow {
    Q_OBJECT
public:
    TForm5(Forms& forms, Platform& platform, const TextLibrary& library);
};

} // namespace zifarion
