/*
 * Rewrites the input in upper case and accepts whatever results.
 */
#include "UpperCaseValidator.h"

#include "core/NameCase.h"

namespace zifarion {

QValidator::State UpperCaseValidator::validate(QString& input, int& position) const
{
    // Split at the caret, whose new position is the length of the converted first part.
    const QString beforeCaret = UpperCaseName(QStringView(input).left(position));
    input = beforeCaret + UpperCaseName(QStringView(input).mid(position));
    position = static_cast<int>(beforeCaret.size());
    return Acceptable;
}

} // namespace zifarion
