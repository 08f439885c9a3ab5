#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumio {

// Where a window of this size opens to be where the person left it: on the
// screen that holds its kept top-left corner, moved inside that screen's
// available area as far as needed; when no screen holds the corner any
// longer, inside the first screen (the primary one) instead.
QPoint placeInside(QPoint kept, QSize size, const QList<QRect> &screens);

} // namespace lumio
