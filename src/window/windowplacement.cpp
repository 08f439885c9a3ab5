#include "windowplacement.h"

#include <algorithm>

namespace lumio {

QPoint placeInside(QPoint kept, QSize size, const QList<QRect> &screens) {
  if (screens.isEmpty())
    return kept;
  const auto holding =
      std::find_if(screens.begin(), screens.end(), [kept](const QRect &r) { return r.contains(kept); });
  const QRect area = holding != screens.end() ? *holding : screens.first();
  // A window larger than the area keeps its top-left corner inside it.
  const int x = std::max(area.left(), std::min(kept.x(), area.right() + 1 - size.width()));
  const int y = std::max(area.top(), std::min(kept.y(), area.bottom() + 1 - size.height()));
  return {x, y};
}

} // namespace lumio
