#pragma once

#include <QValidator>

namespace zifarion {

// Turns whatever is typed or pasted into upper case as it arrives.
class UpperCaseValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace zifarion
