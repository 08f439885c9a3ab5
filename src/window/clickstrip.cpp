/*
 * Finds the item under a point by scanning the strips in order; the first match wins.
 */
#include "clickstrip.h"

namespace lumio {

HitResult hitTest(const QList<ClickStrip> &strips, int x, int y) {
  for (const ClickStrip &strip : strips) {
    if (strip.left <= x && x <= strip.right && strip.top <= y && y <= strip.top + 16)
      return {true, strip.kind, strip.index};
  }
  return {};
}

} // namespace lumio
