#include "NameEdit.h"

#include "KeyTyping.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <utility>

namespace zifarion {

// Coming back to the window later leaves the caret and selection as the
// person left them.
void NameEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool firstWindowFocus =
        reason == Qt::ActiveWindowFocusReason && !std::exchange(m_hadWindowFocus, true);
    const bool keyboardOrProgram =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
    if (firstWindowFocus || keyboardOrProgram)
        selectAll();
}

void NameEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsAltTyping(*event)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace zifarion
