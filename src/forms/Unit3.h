#pragma once

#include "CoreNumberWindow.h"

namespace zifarion {

// Holds the text of the birth force number, loaded anew on every fill call.
class TForm3 : public CoreNumberWindow {
    Q_OBJECT
public:
    TForm3(Forms& forms, Platform& platform, const TextLibrary& library);
};

} // namespace zifarion
