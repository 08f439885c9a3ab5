/*
 * Builds the window's fonts with sizes in pixels computed from points, so the screen's own
 * resolution does not enter into them.
 */
#include "fonts.h"

#include <mutex>

namespace lumio {

void installFontSubstitutions() {
  static std::once_flag once;
  std::call_once(once, [] {
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"));
  });
}

// Adding half of 72 before dividing rounds to the nearest pixel: 8 points give 804 / 72 = 11, and
// 7 give 708 / 72 = 9.
int fontPixels(int points) { return (points * 96 + 36) / 72; }

namespace {

QFont windowFont(const QString &family, int points) {
  QFont font(family);
  font.setPixelSize(fontPixels(points));
  return font;
}

} // namespace

QFont verdanaFont(int points, bool bold) {
  QFont font = windowFont(QStringLiteral("Verdana"), points);
  font.setBold(bold);
  return font;
}

QFont tahomaFont(int points) { return windowFont(QStringLiteral("Tahoma"), points); }

} // namespace lumio
