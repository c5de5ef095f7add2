#include "TsWebLabel.h"

#include <QMouseEvent>

namespace zifarion {

namespace {
const QColor kLinkColor = Qt::blue;
const QColor kHoverColor = Qt::red;
} // namespace

TsWebLabel::TsWebLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(caption);
    showHovered(false);
}

void TsWebLabel::showHovered(bool hovered)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, hovered ? kHoverColor : kLinkColor);
    setPalette(palette);
}

void TsWebLabel::enterEvent(QEnterEvent* event)
{
    showHovered(true);
    QLabel::enterEvent(event);
}

void TsWebLabel::leaveEvent(QEvent* event)
{
    showHovered(false);
    QLabel::leaveEvent(event);
}

void TsWebLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TsWebLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Like a button: the click counts where the press began and the release
    // ends over the label, so a press dragged away opens nothing.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

} // namespace zifarion
