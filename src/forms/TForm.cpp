/*
 * Gives windows a fixed client area, a background and a place on the screen, and tells later
 * whether the person moved them. centre and centreInside lead to placeFrameInside, which measures
 * the frame, asks PlaceFrame for a position, shrinks the client if needed and records where the
 * window was put. The first activation after a placement corrects that record, and
 * placeMovedByPerson compares the current position with it.
 */
#include "TForm.h"

#include "ErrorGuard.h"
#include "ScreenFit.h"
#include "WindowLook.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>

#include <utility>

namespace zifarion {

TForm::TForm(Forms& forms, Platform& platform, QWidget* parent)
    : QMainWindow(parent), m_forms(forms), m_platform(platform), m_client(new QWidget(this))
{
    setCentralWidget(m_client);
    setFont(PixelFont(kMsSansSerif, 11));
    setBackground(SystemColor::GradientInactiveCaption);
}

void TForm::guard(const std::function<void()>& handler)
{
    RunGuarded(m_platform, this, handler);
}

void TForm::setFixedClientSize(int width, int height)
{
    m_client->setFixedSize(width, height);
    // The window then takes its size from its contents, so resizing the client resizes the window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm::setBackground(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    setAutoFillBackground(true);
}

void TForm::centre(const QWidget* owner)
{
    const QScreen* shownOn = owner ? owner->screen() : screen();
    centreInside(owner, shownOn->availableGeometry());
}

void TForm::centreInside(const QWidget* owner, QRect area)
{
    // The size must be settled first, because the frame is computed from it.
    adjustSize();
    placeFrameInside(owner, owner ? owner->frameGeometry() : area, area);
}

void TForm::placeFrameInside(const QWidget* frameStandIn, QRect centreOn, QRect area)
{
    const QWidget* framed = frameGeometry() != geometry() || !frameStandIn ? this : frameStandIn;
    const QRect outer = framed->frameGeometry();
    const QRect inner = framed->geometry();
    const QMargins margins(inner.left() - outer.left(), inner.top() - outer.top(),
                           outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // A 400 by 300 window with margins of 8 left, right and below and 31 above makes a frame of
    // 416 by 339.
    const QSize frame = size().grownBy(margins);
    // A rectangle of the frame's own size at the remembered place has the centre that brings the
    // frame back to exactly that place, unless the area forces it elsewhere.
    if (m_rememberedPlace)
        centreOn = QRect(*m_rememberedPlace, frame);
    const QRect placed = PlaceFrame(frame, centreOn, area);
    if (placed.size() != frame)
        shrinkClient(frame - placed.size());
    // move() places the frame.
    move(placed.topLeft());
    m_placedAt = placed.topLeft();
    m_placementPending = true;
}

std::optional<QPoint> TForm::placeMovedByPerson() const
{
    // A window that was never placed has nothing to compare with, so only a place from an earlier
    // run can be returned.
    if (m_placedAt && frameGeometry().topLeft() != *m_placedAt)
        return frameGeometry().topLeft();
    return m_rememberedPlace;
}

void TForm::shrinkClient(QSize by)
{
    m_client->setFixedSize(m_client->size() - by);
    adjustSize();
}

bool TForm::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // The flag is cleared by the first activation, so later ones do not take a place chosen by the
    // person for the program's own.
    if (event->type() == QEvent::WindowActivate) {
        // A window manager may put the frame a little off the place asked
        // for; where it stands when it first comes up is the program's place.
        if (std::exchange(m_placementPending, false))
            m_placedAt = frameGeometry().topLeft();
        guard([this] { activated(); });
    }
    return handled;
}

} // namespace zifarion
