#pragma once

#include "protocol/replies.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <stdexcept>
#include <vector>

namespace lumio {

// Raised by GlyphIndex for a code the set does not hold.
class GlyphCodeError : public std::runtime_error {
public:
  GlyphCodeError() : std::runtime_error("NOT EXISTING GLYPH CODE") {}
};

// The usage-label glyphs of the service: three parallel lists, index i of
// each describing glyph i (its glyph index). Built once at start-up and read
// by the painting for the rest of the run.
struct GlyphSet {
  static constexpr int GlyphSize = 16;

  std::vector<TGlyph> Glyphs;
  // Glyph i's code: its idg in decimal, the form glyph-code lists use.
  QStringList GlyphCodes;
  // Glyph i's 16 x 16 picture; white is transparent. After a failed load
  // this list can be one shorter than GlyphCodes.
  QList<QImage> GlyphImages;

  void clear();

  // The glyph index of a code: the first element of GlyphCodes equal to it,
  // letter case aside; nothing when the set does not hold the code.
  std::optional<int> findGlyph(QStringView code) const;
  // As findGlyph, failing with "NOT EXISTING GLYPH CODE".
  int GlyphIndex(QStringView code) const;
  // Glyph index's picture, or null when the set has none for it.
  const QImage *glyphImage(int index) const;
};

} // namespace lumio
