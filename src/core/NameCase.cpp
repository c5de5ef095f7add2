#include "NameCase.h"

namespace zifarion {

QString UpperCaseName(QStringView name)
{
    QString upper;
    upper.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t character = name[i].unicode();
        if (QChar::isHighSurrogate(character) && i + 1 < name.size() &&
            name[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        // The simple mapping has exactly one character for every character, and none
        // where only a longer upper case exists.
        upper += QChar::fromUcs4(QChar::toUpper(character));
    }
    return upper;
}

} // namespace zifarion
