#pragma once

#include <QString>
#include <QStringView>

namespace zifarion {

// A name as the name field shows it: each character in its upper case where
// that is one character. A character whose upper case is longer (ß, the
// ligatures, ŉ) stays as it is, so a name never grows while it is typed and
// its length is the number of characters the person entered.
QString UpperCaseName(QStringView name);

} // namespace zifarion
