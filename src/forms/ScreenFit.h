#pragma once

#include <QRect>

namespace zifarion {

// Where a window's frame of `frame` size goes: centred on `centreOn`, no
// larger than `area` (the screen's available area) and moved inside it, so
// that none of it is off the screen.
QRect PlaceFrame(QSize frame, QRect centreOn, QRect area);

} // namespace zifarion
