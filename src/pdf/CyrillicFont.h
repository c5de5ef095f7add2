#pragma once

#include <QFont>

namespace zifarion {

// True when the font that `font` resolves to has Cyrillic letters.
bool HasCyrillic(const QFont& font);

// `font` when it has Cyrillic letters; otherwise a serif font of the same size
// and style that has them.
QFont WithCyrillic(const QFont& font);

} // namespace zifarion
