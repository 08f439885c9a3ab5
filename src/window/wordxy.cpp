/*
 * Finds the clickable strip under a point; the first match in the list wins.
 */
#include "wordxy.h"

namespace lumio {

HitResult HitTest(const QList<TWordXY> &wxy, int x, int y) {
  for (const TWordXY &strip : wxy) {
    if (strip.ax0 <= x && x <= strip.ax1 && strip.ay <= y && y <= strip.ay + 16)
      return {true, strip.t, strip.i};
  }
  return {};
}

} // namespace lumio
