/*
 * Rewrites the line breaks of a text in one pass, copying all other characters unchanged.
 */
#include "LineBreaks.h"

namespace zifarion {

QString WithCrLfBreaks(const QString& text)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            // Skipping the LF of a pair keeps it from counting as a second break.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            result += lineBreak;
        } else if (c == u'\n') {
            result += lineBreak;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace zifarion
