#pragma once

#include <QValidator>

namespace zifarion {

// Turns whatever is typed or pasted into the name's upper case as it arrives,
// leaving the caret where the person is typing.
class UpperCaseValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace zifarion
