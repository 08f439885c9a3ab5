#pragma once

#include <QColor>

class QPalette;

namespace lumio {

// Every colour the window draws with, as one value: a light set (the
// window's look as it always was) and a dark one. The flags keep their own
// colours; the glyphs (cut from their sheet onto white) and the entries'
// pictures stay as they come, on their own light plate.
struct Theme {
  enum class Kind { Light, Dark };
  Kind kind = Kind::Light;

  // Text: words, the caption and ";" in text; entries without an
  // explanation, types, notes, the explanation, the title and hint and a
  // caption over another word's entries in dimText; the "." that ends the
  // entries and each translation row in accent.
  QColor text;
  QColor dimText;
  QColor accent;

  // The header and the entries lie on a gradient from gradientTop to
  // background; below it, and wherever the surfaces do not reach, is
  // background.
  QColor gradientTop;
  QColor background;
  QColor line;  // the lines under the entries and the translation rows
  QColor frame; // the frames of the header and of the content

  // The list under the content: its box and frame; its words are dimText,
  // their matched part text.
  QColor listBackground;
  QColor listFrame;

  // The panel of the menu button: a gradient from panelTop to panelBottom
  // with a panelFrame border. An invalid colour takes the desktop's own
  // (the button face, its mid tone).
  QColor panelTop;
  QColor panelBottom;
  QColor panelFrame;
  QColor busyDots;

  // The program's own pictures: row marks, page arrows, the alphabet's
  // chevrons and the search magnifiers. Ink on paper, an edge round the
  // marks, the magnifier's handle and the line under it.
  QColor pictureInk;
  QColor picturePaper;
  QColor pictureEdge;
  QColor pictureHandle;
  QColor pictureLine;

  static const Theme &light();
  static const Theme &dark();
  static const Theme &of(Kind kind);

  bool isDark() const { return kind == Kind::Dark; }
  QColor panelTopOn(const QPalette &desktop) const;
  QColor panelFrameOn(const QPalette &desktop) const;
};

// The contrast ratio of two colours as WCAG 2 defines it: from 1 (equal
// luminance) to 21 (black on white). Text wants at least 4.5.
double contrastRatio(const QColor &a, const QColor &b);

// Whether a palette's window colour is dark: the theme a desktop without a
// stated preference gets.
bool paletteIsDark(const QPalette &palette);

} // namespace lumio
