#pragma once

#include <QColor>

class QPainter;

namespace lumio {

// The window's colours.
inline const QColor TextBlack(0, 0, 0);
inline const QColor TextGray(128, 128, 128);
inline const QColor TextBlue(0, 0, 255);
inline const QColor LineGreen(192, 220, 192);
inline const QColor FrameSilver(192, 192, 192);
inline const QColor GradientTop(192, 222, 192);

// The background gradient of the header and of the entries: from (0, 0) to
// (300, height), light green at the top to white at the bottom. The width is
// 300 whatever the surface; a narrower one simply clips it.
void drawGradient(QPainter &painter, int height);

// Outlines the rectangle (left, top)-(right, bottom) as the window's frames
// are drawn: the pixels left..right - 1 and top..bottom - 1, with the
// painter's pen and no fill.
void outlineRect(QPainter &painter, int left, int top, int right, int bottom);

} // namespace lumio
