#pragma once

#include "TopicWindow.h"

namespace zifarion {

// Collects the texts of the planes of expression and of how strongly each
// digit is present in the name.
class TForm7 : public TopicWindow {
    Q_OBJECT
public:
    TForm7(Forms& forms, Platform& platform, const TextLibrary& library);
};

} // namespace zifarion
