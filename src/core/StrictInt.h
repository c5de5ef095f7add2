#pragma once

#include <QString>

namespace zifarion {

// Numbers travel between the windows as decimal text. This reads such text
// back: an optional sign and decimal digits only, within 32 bits; anything
// else, the empty text included, throws ConversionError.
int StrToInt(const QString& text);

} // namespace zifarion
