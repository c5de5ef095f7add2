#pragma once

#include "TForm.h"

namespace zifarion {

// A small fixed window that the main window's menu opens: a title bar with
// the system menu only, no resizing, and centred on the main window each
// time it comes up. Closing it only hides it; it never keeps the program
// running once the main window has closed.
class MenuWindow : public TForm {
    Q_OBJECT
public:
    MenuWindow(Forms& forms, Platform& platform);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace zifarion
