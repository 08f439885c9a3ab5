#pragma once

#include "dictionary/wordmodel.h"
#include "session/contentstate.h"
#include "window/clickstrip.h"
#include "window/theme.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

#include <array>

namespace lumio {

struct GlyphSet;

// One thing the content puts on the surface: its kind, its place (left
// and top; the width it advanced the position by), and how it looks. The
// selected entry's dotted frame is an item too, one per line it covers,
// as wide as the entry on that line.
struct PlacedItem {
  enum Kind { Text, Glyph, PictureMark, Flag, Outline };
  Kind kind = Text;
  QString text; // the text, the glyph code, or the flag's language index
  int x = 0;
  int y = 0;
  int width = 0;
  QColor colour;
  bool small = false; // 7 points rather than 8
  bool underline = false;
};

// The content laid out, as a value made from the model and the state:
// everything it draws, in drawing order, with its place; the clickable
// strips of the entries and translations; and the heights. The window
// sizes itself and hit-tests from it, and drawing only paints what it
// holds, so nothing depends on an earlier drawing.
struct ContentLayout {
  QList<PlacedItem> items;
  QList<ClickStrip> strips;
  std::array<int, 4> separators{}; // the lines under the entries and under each translation row
  QString explanation;             // the selected entry's, below the block
  int blockHeight = 0;             // the entries and translation rows with 4 pixels below
  int explanationHeight = 0;

  int height() const { return blockHeight + explanationHeight; }
  HitResult hitTest(int x, int y) const { return lumio::hitTest(strips, x, y); }
};

// Lays out and draws the translation area: the entries of the word in one
// flowing paragraph, one row per translation language, the selected entry's
// explanation and the frame. Text flows along lines 16 pixels apart; every
// piece either fits on the line or starts the next one at the left edge.
// Drawing paints a layout; it measures nothing of its own.
class ContentPainter {
public:
  static constexpr int ContentWidth = 300;
  static constexpr int LinePitch = 16;

  // The glyph pictures drawn beside entries and translations; without a set
  // every glyph code is absent.
  void setGlyphSet(const GlyphSet *glyphs) { glyphs_ = glyphs; }
  // The colours the content is laid out and drawn in (the light theme
  // until one is given); a layout keeps the colours it was made with.
  void setTheme(const Theme &theme) { theme_ = &theme; }

  // The layout of the content; empty (no items, heights 0) when no entry
  // is selected.
  ContentLayout layOut(const WordModel &model, const ContentState &state) const;
  // Paints a layout onto canvas: the background gradient gradientHeight
  // pixels high (white below it), the layout's items, separator lines and
  // explanation, and the frame. An empty layout paints nothing.
  void draw(QImage &canvas, const ContentLayout &layout, int gradientHeight) const;

private:
  const GlyphSet *glyphs_ = nullptr;
  const Theme *theme_ = &Theme::light();
};

} // namespace lumio
