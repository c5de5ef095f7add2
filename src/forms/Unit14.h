#pragma once

#include "TForm.h"

namespace zifarion
{

class TForm14 : public TForm
{
    Q_OBJECT
public:
    TForm14(Forms& forms, Platform& platform);
};

} // namespace zifarion
