#pragma once

#include "core/Calculation.h"

#include <QWidget>

#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace zifarion {

class Platform;

// «Ход расчёта»: how each number of the last calculation was reached, as
// text to read, check by hand and copy. It never keeps the program running
// once the main window has closed.
class WorkingWindow : public QWidget {
    Q_OBJECT
public:
    WorkingWindow(Platform& platform, QWidget* owner);

    // Shows the working of `calculation` (made with its steps), or that
    // there has been none yet.
    void showCalculation(const std::optional<Calculation>& calculation);
    // Puts the whole working on the clipboard.
    void copyWorking();

    // Sizes the window to `area` (the screen's available area) where it is
    // larger, and places it inside: centred, or where the person put it in an
    // earlier run.
    void placeInside(QRect area);
    void setRememberedPlace(QPoint frameTopLeft) { m_rememberedPlace = frameTopLeft; }
    // The window's place, if the person put it somewhere other than where the
    // program placed it, in this run or an earlier one.
    std::optional<QPoint> placeMovedByPerson() const;

    QPlainTextEdit* WorkingText;
    QPushButton* CopyButton;
    QPushButton* CloseButton;

protected:
    // Escape closes it, as it does a dialog.
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    Platform& m_platform;
    std::optional<QPoint> m_rememberedPlace;
    std::optional<QPoint> m_placedAt;
    bool m_placementPending = false;
};

} // namespace zifarion
