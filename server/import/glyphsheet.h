#pragma once

#include <QByteArray>

namespace lumio::server {

// The glyph sheet as a PNG: 16 pixels wide, one 16 x 16 icon per glyph row
// (row n at y = (n - 1) * 16), each a tinted square with a short badge,
// white everywhere else. Draws text, so it needs a QGuiApplication.
QByteArray drawGlyphSheet();

} // namespace lumio::server
