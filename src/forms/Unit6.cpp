/*
 * Ties the shared core number window to the reality topic, leaving the rest inherited.
 */
#include "Unit6.h"

namespace zifarion {

TForm6::TForm6(Forms& forms, Platform& platform, const TextLibrary& library)
    : CoreNumberWindow(Topic::Reality, {QStringLiteral("Form6"), {730, 464}}, forms, platform,
                       library)
{
    setObjectName(QStringLiteral("Form6"));
}

} // namespace zifarion
