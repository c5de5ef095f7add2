#pragma once

#include "TForm.h"

#include "core/Calculation.h"

#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace zifarion {

// «Ход расчёта»: how each number of the last calculation was reached, as
// text to read, check by hand and copy. It never keeps the program running
// once the main window has closed.
class WorkingWindow : public TForm {
    Q_OBJECT
public:
    WorkingWindow(Forms& forms, Platform& platform, QWidget* owner);

    // Shows the working of `calculation` (made with its steps), or that
    // there has been none yet.
    void showCalculation(const std::optional<Calculation>& calculation);
    // Puts the whole working on the clipboard.
    void copyWorking();

    // Sizes the window to `area` (the screen's available area) where it is
    // larger, and places it inside: centred, or where the person put it in an
    // earlier run.
    void placeInside(QRect area);

    QPlainTextEdit* WorkingText;
    QPushButton* CopyButton;
    QPushButton* CloseButton;

protected:
    // Escape closes it, as it does a dialog.
    void keyPressEvent(QKeyEvent* event) override;
    // The text gives the room; it scrolls.
    void shrinkClient(QSize by) override;

private:
    // Wide enough for the longest line of a working.
    QSize m_preferredSize;
};

} // namespace zifarion
