/*
 * Builds the two colour sets on first use and hands out references to the same constant instances
 * afterwards. Colours a set leaves invalid are resolved against the desktop palette at the moment
 * they are asked for, so they follow a palette change. The luminance helpers serve both the
 * contrast ratio and the test for a dark palette.
 */
#include "theme.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace lumio {

namespace {

// Sets neither panelTop nor panelFrame: a default QColor is invalid, which is what sends
// panelTopOn and panelFrameOn to the palette.
Theme makeLight() {
  Theme t;
  t.kind = Theme::Kind::Light;
  t.text = QColor(0, 0, 0);
  t.dimText = QColor(128, 128, 128);
  t.accent = QColor(0, 0, 255);
  t.gradientTop = QColor(192, 222, 192);
  t.background = QColor(255, 255, 255);
  t.line = QColor(192, 220, 192);
  t.frame = QColor(192, 192, 192);
  t.listBackground = QColor(255, 251, 240);
  t.listFrame = QColor(192, 192, 192);
  t.panelBottom = QColor(255, 255, 255); // from the desktop's button face
  t.busyDots = QColor(40, 90, 40);
  t.pictureInk = QColor(70, 90, 130);
  t.picturePaper = QColor(236, 242, 252);
  t.pictureEdge = QColor(150, 160, 180);
  t.pictureHandle = QColor(110, 80, 40);
  t.pictureLine = QColor(150, 150, 150);
  return t;
}

// Dark grays with the light set's green in the gradient; every text colour
// at least 4.5:1 against the lightest background it lies on (the gradient's
// top).
Theme makeDark() {
  Theme t;
  t.kind = Theme::Kind::Dark;
  t.text = QColor(232, 232, 232);
  t.dimText = QColor(166, 166, 166);
  t.accent = QColor(122, 170, 255);
  t.gradientTop = QColor(38, 58, 42);
  t.background = QColor(30, 32, 34);
  t.line = QColor(62, 94, 68);
  t.frame = QColor(84, 88, 92);
  t.listBackground = QColor(40, 38, 34);
  t.listFrame = QColor(84, 88, 92);
  t.panelTop = QColor(56, 60, 64);
  t.panelBottom = QColor(30, 32, 34);
  t.panelFrame = QColor(84, 88, 92);
  t.busyDots = QColor(150, 204, 150);
  t.pictureInk = QColor(176, 194, 232);
  t.picturePaper = QColor(44, 50, 64);
  t.pictureEdge = QColor(104, 114, 134);
  t.pictureHandle = QColor(196, 156, 104);
  t.pictureLine = QColor(128, 128, 128);
  return t;
}

// Turns one sRGB channel (0 to 255) into linear light. 255 gives 1; 10 is about 0.039, still on
// the straight part of the curve, and gives about 0.003.
double channelLuminance(int value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1. Alpha is not considered.
double relativeLuminance(const QColor &colour) {
  return 0.2126 * channelLuminance(colour.red()) + 0.7152 * channelLuminance(colour.green()) +
         0.0722 * channelLuminance(colour.blue());
}

} // namespace

const Theme &Theme::light() {
  static const Theme theme = makeLight();
  return theme;
}

const Theme &Theme::dark() {
  static const Theme theme = makeDark();
  return theme;
}

const Theme &Theme::of(Kind kind) { return kind == Kind::Dark ? dark() : light(); }

QColor Theme::panelTopOn(const QPalette &desktop) const {
  return panelTop.isValid() ? panelTop : desktop.color(QPalette::Button);
}

QColor Theme::panelFrameOn(const QPalette &desktop) const {
  return panelFrame.isValid() ? panelFrame : desktop.color(QPalette::Mid);
}

double contrastRatio(const QColor &a, const QColor &b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. Black and white
  // give 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool paletteIsDark(const QPalette &palette) {
  // The limit is a luminance, not a channel value: a gray of 120 has about 0.19 and counts as
  // dark, one of 128 about 0.22 and counts as light.
  return relativeLuminance(palette.color(QPalette::Window)) < 0.2;
}

} // namespace lumio
