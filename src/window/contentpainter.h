#pragma once

#include "dictionary/wordmodel.h"
#include "session/contentstate.h"
#include "window/clickstrip.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace lumio {

struct GlyphSet;

// One thing a drawing pass put on the surface: its kind, its place (left
// and top; the width it advanced the position by), and how it looked.
struct PlacedItem {
  enum Kind { Text, Glyph, PictureMark, Flag };
  Kind kind = Text;
  QString text; // the text, the glyph code, or the flag's language index
  int x = 0;
  int y = 0;
  int width = 0;
  QColor colour;
  bool small = false; // 7 points rather than 8
  bool underline = false;
};

// The content laid out, as a value made from the model and the state: the
// clickable strips of the entries and translations, in drawing order, and
// the heights. The window hit-tests it, and it sizes the window, before and
// without any drawing.
struct ContentLayout {
  QList<ClickStrip> strips;
  int blockHeight = 0;       // the entries and translation rows with 4 pixels below
  int explanationHeight = 0; // the selected entry's explanation below the block

  int height() const { return blockHeight + explanationHeight; }
  HitResult hitTest(int x, int y) const { return lumio::hitTest(strips, x, y); }
};

// Draws the translation area: the entries of the word in one flowing
// paragraph, one row per translation language, the selected entry's
// explanation and the frame. Text flows along lines 16 pixels apart; every
// piece either fits on the line or starts the next one at the left edge.
// While drawing it records the clickable strips (strips) and answers hit tests
// on them. Measuring runs the same layout without drawing, so the measured
// heights are the drawn ones.
class ContentPainter {
public:
  static constexpr int ContentWidth = 300;
  static constexpr int LinePitch = 16;

  // The glyph pictures drawn beside entries and translations; without a set
  // every glyph code is absent.
  void setGlyphSet(const GlyphSet *glyphs) { glyphs_ = glyphs; }

  // The layout of the content; empty (no strips, heights 0) when no entry
  // is selected. Drawing follows the same rules, so it places everything
  // where the layout says.
  ContentLayout layOut(const WordModel &model, const ContentState &state) const;

  // The height of the entries and translation rows with 4 pixels below
  // them, and the height the selected entry's explanation takes in a box
  // starting at blockHeight. Both are 0 when no entry is selected.
  int measureBlock(const WordModel &model, const ContentState &state) const;
  int measureExplanation(const WordModel &model, const ContentState &state, int blockHeight) const;

  // Draws everything onto canvas (contentSurface_). blockHeight comes in as the
  // height of the background gradient and goes out as the drawn block
  // height; contentHeight goes out as the drawn total. With no entry
  // selected nothing is drawn, both keep their values and strips is empty.
  void drawContent(QImage &canvas, const WordModel &model, const ContentState &state, int &blockHeight,
                   int &contentHeight);

  // The strips of the content as last drawn, in drawing order: the entries,
  // then translation lists 0, 1 and 2.
  const QList<ClickStrip> &strips() const { return strips_; }
  void clearStrips() { strips_.clear(); }
  void addStrip(StripKind kind, int left, int right, int top, int index) {
    strips_.append({left, right, top, kind, index});
  }
  HitResult hitTest(int x, int y) const { return lumio::hitTest(strips_, x, y); }

  // What the last drawing pass placed, in drawing order.
  const QList<PlacedItem> &placed() const { return placed_; }

private:
  const GlyphSet *glyphs_ = nullptr;
  QList<ClickStrip> strips_;
  QList<PlacedItem> placed_;
};

} // namespace lumio
