#include "TsLabelFX.h"

#include <QGraphicsDropShadowEffect>

namespace zifarion
{

TsLabelFX::TsLabelFX(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(6);
    shadow->setOffset(1.5, 1.5);
    shadow->setColor(QColor(40, 60, 110, 90));
    setGraphicsEffect(shadow);
    setAccessibleName(caption);
}

void TsLabelFX::setShadowColor(const QColor& color)
{
    static_cast<QGraphicsDropShadowEffect*>(graphicsEffect())->setColor(color);
}

QColor TsLabelFX::shadowColor() const
{
    return static_cast<QGraphicsDropShadowEffect*>(graphicsEffect())->color();
}

} // namespace zifarion
