/*
 * Ties the shared core number window to the destiny topic; other behaviour is inherited.
 */
#include "Unit2.h"

namespace zifarion {

TForm2::TForm2(Forms& forms, Platform& platform, const TextLibrary& library)
    : CoreNumberWindow(Topic::Destiny, {QString(), {730, 462}}, forms, platform, library)
{
    setObjectName(QStringLiteral("Form2"));
}

} // namespace zifarion
