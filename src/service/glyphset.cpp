#include "glyphset.h"

namespace lumio {

void GlyphSet::clear() {
  Glyphs.clear();
  GlyphCodes.clear();
  GlyphImages.clear();
}

std::optional<int> GlyphSet::findGlyph(QStringView code) const {
  for (qsizetype i = 0; i < GlyphCodes.size(); ++i) {
    if (QStringView(GlyphCodes[i]).compare(code, Qt::CaseInsensitive) == 0)
      return int(i);
  }
  return std::nullopt;
}

int GlyphSet::GlyphIndex(QStringView code) const {
  if (const std::optional<int> index = findGlyph(code))
    return *index;
  throw GlyphCodeError();
}

const QImage *GlyphSet::glyphImage(int index) const {
  if (index < 0 || index >= GlyphImages.size() || GlyphImages[index].isNull())
    return nullptr;
  return &GlyphImages[index];
}

} // namespace lumio
