#pragma once

#include <QList>

#include <cstdint>

namespace lumio {

// The kind of a clickable item: 0 an entry; 1, 2 or 3 a translation in
// translation list t - 1.
using TTip = std::uint8_t;

// One clickable strip of a line of the translation area, in content-surface
// pixels. The strip covers ax0..ax1 and ay..ay + 16, all inclusive.
struct TWordXY {
  qint32 ax0 = 0;
  qint32 ax1 = 0;
  qint32 ay = 0;
  TTip t = 0;
  qint32 i = 0; // entry index, or index within translation list t - 1

  bool operator==(const TWordXY &) const = default;
};

// The item under a point: found with its kind and index, or not found with
// t and i both -1.
struct HitResult {
  bool found = false;
  int t = -1;
  int i = -1;

  bool operator==(const HitResult &) const = default;
};

// The first strip of wxy (in drawing order) that holds the point. Strips of
// consecutive lines share the row ay + 16 of the upper one, which therefore
// belongs to the upper line's item.
HitResult HitTest(const QList<TWordXY> &wxy, int x, int y);

} // namespace lumio
