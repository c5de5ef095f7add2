#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace zifarion {

// The program's pictures are drawn from its built-in SVG sources at the size a
// control shows them, sharp on every screen. An unknown name gives an empty
// picture, which shows nothing.
QPixmap PicturePixmap(const QString& resource, QSize size);
QIcon PictureIcon(const QString& resource, QSize size);

} // namespace zifarion
