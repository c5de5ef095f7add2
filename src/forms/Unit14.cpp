#include "Unit14.h"

namespace zifarion
{

TForm14::TForm14(Forms& forms, Platform& platform) : TForm(forms, platform)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Справка..."));
}

} // namespace zifarion
