#pragma once

#include <QList>

#include <cstdint>

namespace lumio {

// The kind of a clickable item: 0 an entry; 1, 2 or 3 a translation in
// translation list kind - 1.
using StripKind = std::uint8_t;

// One clickable strip of a line of the translation area, in content-surface
// pixels. The strip covers left..right and top..top + 16, all inclusive.
struct ClickStrip {
  qint32 left = 0;
  qint32 right = 0;
  qint32 top = 0;
  StripKind kind = 0;
  qint32 index = 0; // entry index, or index within translation list kind - 1

  bool operator==(const ClickStrip &) const = default;
};

// The item under a point: found with its kind and index, or not found with
// kind and index both -1.
struct HitResult {
  bool found = false;
  int kind = -1;
  int index = -1;

  bool operator==(const HitResult &) const = default;
};

// The first strip of strips (in drawing order) that holds the point. Strips of
// consecutive lines share the row top + 16 of the upper one, which therefore
// belongs to the upper line's item.
HitResult hitTest(const QList<ClickStrip> &strips, int x, int y);

} // namespace lumio
