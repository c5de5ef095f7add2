#pragma once

#include "CoreNumberWindow.h"

namespace zifarion {

// Holds the text of the reality number, loaded anew on every fill call.
class TForm6 : public CoreNumberWindow {
    Q_OBJECT
public:
    TForm6(Forms& forms, Platform& platform, const TextLibrary& library);
};

} // namespace zifarion
