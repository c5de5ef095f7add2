#include "MenuWindow.h"

#include "Forms.h"
#include "Unit1.h"

#include <QScreen>
#include <QShowEvent>

namespace zifarion {

MenuWindow::MenuWindow(Forms& forms, Platform& platform) : TForm(forms, platform)
{
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void MenuWindow::showEvent(QShowEvent* event)
{
    // Only a show by the program places the window; the system showing it
    // again after a minimise leaves it where the user has it.
    if (!event->spontaneous())
        centreOnMainWindow();
    TForm::showEvent(event);
}

void MenuWindow::centreOnMainWindow()
{
    adjustSize();
    const QRect area =
        m_forms.Form1 ? m_forms.Form1->frameGeometry() : screen()->availableGeometry();
    // The window's frame, as far as the system has told of it, is centred, not
    // only its client area.
    const QSize frame = frameGeometry().size();
    move(area.topLeft() +
         QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2));
}

} // namespace zifarion
