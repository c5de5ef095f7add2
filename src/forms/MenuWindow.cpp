#include "MenuWindow.h"

#include "Forms.h"
#include "Unit1.h"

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
        centre(m_forms.Form1);
    TForm::showEvent(event);
}

} // namespace zifarion
