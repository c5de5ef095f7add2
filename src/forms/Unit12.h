#pragma once

#include "TForm.h"

namespace zifarion
{

class TForm12 : public TForm
{
    Q_OBJECT
public:
    TForm12(Forms& forms, Platform& platform);
};

} // namespace zifarion
