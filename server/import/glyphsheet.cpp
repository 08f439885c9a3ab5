/*
 * Paints a tinted, badged square for each entry of glyphTable() on a white strip and returns it as
 * a PNG.
 */
#include "glyphsheet.h"

#include "store/glyphtable.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace lumio::server {

QByteArray drawGlyphSheet() {
  constexpr int Icon = 16;
  QImage sheet(Icon, Icon * largestGlyphRow(), QImage::Format_RGB32);
  sheet.fill(Qt::white);
  {
    // Lives in its own block so that painting has ended before the sheet is saved.
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    for (const GlyphInfo &glyph : glyphTable()) {
      // Rows count from 1: row 3 starts at y = 32, its square at 33.
      const QRect square(1, (glyph.idg - 1) * Icon + 1, Icon - 2, Icon - 2);
      painter.setPen(QColor(96, 96, 96));
      painter.setBrush(QColor(QRgb(glyph.tint)));
      // The outline adds one pixel to the width and height, hence the smaller rectangle.
      painter.drawRect(square.adjusted(0, 0, -1, -1));
      painter.setPen(Qt::black);
      painter.drawText(square, Qt::AlignCenter, QString::fromUtf8(glyph.badge));
    }
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  sheet.save(&buffer, "PNG");
  return png;
}

} // namespace lumio::server
