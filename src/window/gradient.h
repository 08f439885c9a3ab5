#pragma once

class QPainter;

namespace lumio {

struct Theme;

// The background gradient of the header and of the entries: from (0, 0) to
// (300, height), the theme's gradient top (light green in the light theme)
// to its background at the bottom. The width is 300 whatever the surface; a
// narrower one simply clips it.
void drawGradient(QPainter &painter, int height, const Theme &theme);

// Outlines the rectangle (left, top)-(right, bottom) as the window's frames
// are drawn: the pixels left..right - 1 and top..bottom - 1, with the
// painter's pen and no fill.
void outlineRect(QPainter &painter, int left, int top, int right, int bottom);

} // namespace lumio
