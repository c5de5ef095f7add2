/*
 * Ties the shared core number window to the birth force topic, adding only construction.
 */
#include "Unit3.h"

namespace zifarion {

TForm3::TForm3(Forms& forms, Platform& platform, const TextLibrary& library)
    : CoreNumberWindow(Topic::BirthForce, {QString(), {731, 462}}, forms, platform, library)
{
    setObjectName(QStringLiteral("Form3"));
}

} // namespace zifarion
