/*
 * Ties the general topic window to the planes topic, without extra labels.
 */
#include "Unit7.h"

namespace zifarion {

TForm7::TForm7(Forms& forms, Platform& platform, const TextLibrary& library)
    : TopicWindow(Topic::Planes, {QString(), {729, 464}}, forms, platform, library)
{
    setObjectName(QStringLiteral("Form7"));
}

} // namespace zifarion
