#pragma once

#include "dictionary/wordmodel.h"
#include "support/handmadewords.h"
#include "window/clickstrip.h"
#include "window/fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QObject>
#include <QString>

#include <gtest/gtest.h>

namespace lumio {

inline void PrintTo(const ClickStrip &s, std::ostream *os) {
  *os << "{ax0 " << s.left << ", ax1 " << s.right << ", ay " << s.top << ", t " << int(s.kind) << ", i "
      << s.index << "}";
}

inline void PrintTo(const HitResult &h, std::ostream *os) {
  *os << "{found " << h.found << ", t " << h.kind << ", i " << h.index << "}";
}

} // namespace lumio

namespace lumio::test {

// A part of the window found by its object name ("pictureArea",
// "pictureButton", "contentScroller", "headerCanvas", "trayIcon", ...).
template <typename Part> Part *part(const QObject &window, const char *name) {
  return window.findChild<Part *>(QLatin1String(name));
}

// The advance of a text in the window's 8- or 7-point font, measured as the
// content is.
inline int TextWidth(const QString &text, int points = 8) {
  static const QImage device(1, 1, QImage::Format_RGB32);
  return QFontMetrics(verdanaFont(points), &device).horizontalAdvance(text);
}

// A word without blanks exactly width pixels wide in the 8-point font.
// Advances are fractional, so the word is found by trying mixes of letters.
inline QString WordOfWidth(int width) {
  for (int wide = 0; wide * 6 <= width + 6; ++wide) {
    for (int narrow = 0; narrow * 2 <= width; ++narrow) {
      const QString word = QStringLiteral("m").repeated(wide) + QStringLiteral("i").repeated(narrow);
      const int w = TextWidth(word);
      if (w == width)
        return word;
      if (w > width)
        break;
    }
  }
  ADD_FAILURE() << "no word of width " << width;
  return {};
}

} // namespace lumio::test
