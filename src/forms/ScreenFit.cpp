/*
 * Computes a frame's rectangle by cutting it to the area, centring it and then pushing it back
 * inside. Cutting first keeps each clamp's lower bound from exceeding its upper one.
 */
#include "ScreenFit.h"

#include <algorithm>

namespace zifarion {

QRect PlaceFrame(QSize frame, QRect centreOn, QRect area)
{
    QRect placed(QPoint(), frame.boundedTo(area.size()));
    placed.moveCenter(centreOn.center());
    // QRect's right() is left + width - 1, hence the + 1: in an area from 0 to 99, a frame 40 wide
    // may start at 60 at most.
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() - placed.height() + 1));
    return placed;
}

} // namespace zifarion
