#include "gradient.h"

#include <QLinearGradient>
#include <QPainter>

namespace lumio {

void DrawGradient(QPainter &painter, int height) {
  if (height <= 0)
    return;
  QLinearGradient gradient(0, 0, 0, height);
  gradient.setColorAt(0, GradientTop);
  gradient.setColorAt(1, Qt::white);
  painter.fillRect(QRect(0, 0, 300, height), gradient);
}

void OutlineRect(QPainter &painter, int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top)
    return;
  painter.save();
  painter.setBrush(Qt::NoBrush);
  // A 1-pixel outline of QRect(x, y, w, h) covers w + 1 by h + 1 pixels.
  painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  painter.restore();
}

} // namespace lumio
