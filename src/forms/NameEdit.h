#pragma once

#include <QLineEdit>

namespace zifarion {

// The name field. Reached from the keyboard, from the program or when the
// window first comes up, it selects its text, so what is typed replaces the
// name; a click places the caret. Alt with a key types nothing.
class NameEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_hadWindowFocus = false;
};

} // namespace zifarion
