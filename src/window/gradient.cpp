#include "gradient.h"

#include "window/theme.h"

#include <QLinearGradient>
#include <QPainter>

namespace lumio {

void drawGradient(QPainter &painter, int height, const Theme &theme) {
  if (height <= 0)
    return;
  QLinearGradient gradient(0, 0, 0, height);
  gradient.setColorAt(0, theme.gradientTop);
  gradient.setColorAt(1, theme.background);
  painter.fillRect(QRect(0, 0, 300, height), gradient);
}

void outlineRect(QPainter &painter, int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top)
    return;
  const QPen pen = painter.pen();
  if (pen.style() == Qt::SolidLine && pen.widthF() <= 1 && pen.brush().style() == Qt::SolidPattern &&
      painter.transform().isIdentity() && !painter.testRenderHint(QPainter::Antialiasing)) {
    // Four filled strips: the line rasteriser costs more than the fills on
    // long frames. At ratio 1 they are the pixels drawRect with this pen
    // covers; on a scaled surface they scale with it (two pixels wide at
    // ratio 2, where the pen draws one).
    const QColor colour = pen.color();
    const int width = right - left;
    const int height = bottom - top;
    painter.fillRect(QRect(left, top, width, 1), colour);
    painter.fillRect(QRect(left, bottom - 1, width, 1), colour);
    painter.fillRect(QRect(left, top, 1, height), colour);
    painter.fillRect(QRect(right - 1, top, 1, height), colour);
    return;
  }
  painter.save();
  painter.setBrush(Qt::NoBrush);
  // A 1-pixel outline of QRect(x, y, w, h) covers w + 1 by h + 1 pixels.
  painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  painter.restore();
}

} // namespace lumio
