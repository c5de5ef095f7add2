#pragma once

#include "TForm.h"

namespace zifarion
{

class TForm11 : public TForm
{
    Q_OBJECT
public:
    TForm11(Forms& forms, Platform& platform);
};

} // namespace zifarion
