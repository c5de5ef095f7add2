/*
 * Fills the memo through fillMemo() on activation or on request.
 */
#include "CoreNumberWindow.h"

namespace zifarion {

void CoreNumberWindow::FormActivate(QObject*)
{
    LoadNumberText();
}

void CoreNumberWindow::LoadNumberText()
{
    fillMemo();
}

} // namespace zifarion
