#include "listpictures.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include <array>

namespace lumio {

namespace {

const QColor Ink(70, 90, 130);
const QColor Paper(236, 242, 252);

QImage blank(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage triangle(bool pointsLeft) {
  QImage image = blank(PageArrowWidth, PageArrowHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Ink);
  const qreal tip = pointsLeft ? 3 : 13;
  const qreal base = pointsLeft ? 11 : 5;
  p.drawPolygon(QPolygonF({QPointF(tip, 5), QPointF(base, 1), QPointF(base, 9)}));
  return image;
}

// Two chevrons, a step through the alphabet.
QImage chevrons(bool pointsLeft) {
  QImage image = blank(16, 16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const qreal d = pointsLeft ? 1 : -1;
  for (const qreal tip : {pointsLeft ? 3.0 : 13.0, 8.0})
    p.drawPolyline(QPolygonF({QPointF(tip + 5 * d, 3), QPointF(tip, 8), QPointF(tip + 5 * d, 13)}));
  return image;
}

// A magnifier over a line of text; matched adds an equals sign in the lens.
QImage magnifier(bool matched) {
  QImage image = blank(16, 16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(150, 150, 150), 1));
  p.drawLine(QPointF(1, 14.5), QPointF(8, 14.5));
  p.setPen(QPen(Ink, 1.5));
  p.setBrush(Paper);
  p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
  if (matched) {
    p.setPen(QPen(Ink, 1));
    p.drawLine(QPointF(4, 5), QPointF(8, 5));
    p.drawLine(QPointF(4, 7.5), QPointF(8, 7.5));
  }
  p.setPen(QPen(QColor(110, 80, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 10), QPointF(14, 14));
  return image;
}

} // namespace

namespace {

QImage drawRowMark(int row) {
  QImage image = blank(RowMarkSize, RowMarkSize);
  QPainter p(&image);
  p.setPen(QColor(150, 160, 180));
  p.setBrush(Paper);
  p.drawRoundedRect(QRectF(0.5, 0.5, RowMarkSize - 1, RowMarkSize - 1), 2, 2);
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(9);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Ink);
  p.drawText(QRect(0, 0, RowMarkSize, RowMarkSize), Qt::AlignCenter, QString::number(row + 1));
  return image;
}

} // namespace

// The list draws its marks with every pass: they are drawn once.
QImage rowMark(int row) {
  static const std::array<QImage, 5> marks{drawRowMark(0), drawRowMark(1), drawRowMark(2), drawRowMark(3),
                                           drawRowMark(4)};
  if (row < 0 || row > 4)
    return {};
  return marks[size_t(row)];
}

QImage previousPageArrow() { return triangle(true); }
QImage nextPageArrow() { return triangle(false); }
QImage previousWordPicture() { return chevrons(true); }
QImage nextWordPicture() { return chevrons(false); }
QImage searchContainingPicture() { return magnifier(false); }
QImage searchMatchedPicture() { return magnifier(true); }

} // namespace lumio
