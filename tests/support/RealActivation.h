#pragma once

#include <QTest>
#include <QWidget>

// Makes `window` the active window the way the window system does when the
// user clicks into it: shown, asked to activate, and its activation event
// delivered through the event loop. False when the activation never came.
// A window that is active already gets no new activation: activate another first.
inline bool ActivateForReal(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
