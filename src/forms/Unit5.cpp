/*
 * Ties the shared core number window to the appearance topic and adds no behaviour of its own.
 */
#include "Unit5.h"

namespace zifarion {

TForm5::TForm5(Forms& forms, Platform& platform, const TextLibrary& library)
    : CoreNumberWindow(Topic::Appearance, {QStringLiteral("Form5"), {730, 463}}, forms, platform,
                       library)
{
    setObjectName(QStringLiteral("Form5"));
}

} // namespace zifarion
