#pragma once

#include <cstdint>
#include <span>

namespace lumio::server {

// One usage-label glyph of the service: its number (also its row on the
// glyph sheet), group, description, and how the sheet draws it.
struct GlyphInfo {
  int idg;
  const char *group;
  const char *description;
  const char *badge;  // at most two characters drawn on the icon
  std::uint32_t tint; // RGB of the icon's square
};

// The glyphs in list order. The client compares a glyph's position in this
// list with the number of the domain label in the selected entry's notes, so
// positions 0..45 are the 46 domain labels in the client's label order
// (rows 101..146), position 46 is the number glyph (row 38), and the register
// and region glyphs follow.
std::span<const GlyphInfo> glyphTable();

// The sheet row of the glyph of domain label number n (0..45).
constexpr int domainGlyph(int n) { return 101 + n; }
inline constexpr int NumberGlyph = 38;

// The largest row number used: the sheet is 16 x (16 * largest) pixels.
int largestGlyphRow();

} // namespace lumio::server
