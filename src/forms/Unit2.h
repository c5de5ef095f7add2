#pragma once

#include "CoreNumberWindow.h"

namespace zifarion {

// Holds the text of the destiny number, loaded anew on every fill call.
class TForm2 : public CoreNumberWindow {
    Q_OBJECT
public:
    TForm2(Forms& forms, Platform& platform, const TextLibrary& library);
};

} // namespace zifarion
