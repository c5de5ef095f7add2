#include "Unit12.h"

namespace zifarion
{

TForm12::TForm12(Forms& forms, Platform& platform) : TForm(forms, platform)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral(""));
}

} // namespace zifarion
