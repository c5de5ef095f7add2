#pragma once

#include "CoreNumberWindow.h"

namespace zifarion {

// Holds the text of the heart number, loaded anew on every fill call.
class TForm4 : public CoreNumberWindow {
    Q_OBJECT
public:
    TForm4(Forms& forms, Platform& platform, const TextLibrary& library);
};

} // namespace zifarion
