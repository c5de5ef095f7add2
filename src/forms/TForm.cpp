#include "TForm.h"

#include "ErrorGuard.h"
#include "WindowLook.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>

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
    adjustSize();
    const QRect area = owner ? owner->frameGeometry() : screen()->availableGeometry();
    // move() places the frame, so the frame is what gets centred.
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

bool TForm::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        guard([this] { activated(); });
    return handled;
}

} // namespace zifarion
