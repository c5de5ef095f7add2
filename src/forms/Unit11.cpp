#include "Unit11.h"

namespace zifarion
{

TForm11::TForm11(Forms& forms, Platform& platform) : TForm(forms, platform)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Музыка..."));
}

} // namespace zifarion
