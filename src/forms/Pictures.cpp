#include "Pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace zifarion {

QPixmap PicturePixmap(const QString& resource, QSize size)
{
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return {};
    // Drawn for the finest screen, so it stays sharp wherever the window goes.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon PictureIcon(const QString& resource, QSize size)
{
    const QPixmap pixmap = PicturePixmap(resource, size);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

} // namespace zifarion
