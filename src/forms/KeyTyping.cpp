/*
 * Accepts a key event only with Alt held, Ctrl not held and text that starts with a printable
 * character.
 */
#include "KeyTyping.h"

#include <QKeyEvent>

namespace zifarion {

bool IsAltTyping(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
           !event.text().isEmpty() && event.text().front().isPrint();
}

} // namespace zifarion
