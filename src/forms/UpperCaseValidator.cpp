#include "UpperCaseValidator.h"

namespace zifarion {

QValidator::State UpperCaseValidator::validate(QString& input, int&) const
{
    input = input.toUpper();
    return Acceptable;
}

} // namespace zifarion
