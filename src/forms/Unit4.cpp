/*
 * Ties the shared core number window to the heart topic; filling it is inherited.
 */
#include "Unit4.h"

namespace zifarion {

TForm4::TForm4(Forms& forms, Platform& platform, const TextLibrary& library)
    : CoreNumberWindow(Topic::Heart, {QStringLiteral("Form4"), {729, 463}}, forms, platform,
                       library)
{
    setObjectName(QStringLiteral("Form4"));
}

} // namespace zifarion
