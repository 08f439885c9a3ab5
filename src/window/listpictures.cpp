/*
 * Draws the list's row marks, page arrows, word-step and search pictures as vector shapes at a
 * requested pixel ratio. Each drawing starts from a transparent surface made by blank, and the
 * exported functions pick a shape and its direction or variant. Row marks are kept per ratio,
 * while the other pictures are drawn anew on every call.
 */
#include "listpictures.h"

#include "window/windowscale.h"

#include <QFont>
#include <QList>
#include <QPainter>
#include <QPolygonF>

#include <array>

namespace lumio {

namespace {

const QColor Ink(70, 90, 130);
const QColor Paper(236, 242, 252);

QImage blank(int width, int height, qreal ratio) {
  QImage image = makeSurface(QSize(width, height), ratio, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage triangle(bool pointsLeft, qreal ratio) {
  QImage image = blank(PageArrowWidth, PageArrowHeight, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Ink);
  // The two arrows mirror each other about x = 8: the left one runs from its tip at 3 to its base
  // at 11, the right one from 13 to 5.
  const qreal tip = pointsLeft ? 3 : 13;
  const qreal base = pointsLeft ? 11 : 5;
  p.drawPolygon(QPolygonF({QPointF(tip, 5), QPointF(base, 1), QPointF(base, 9)}));
  return image;
}

// Two chevrons, a step through the alphabet.
QImage chevrons(bool pointsLeft, qreal ratio) {
  QImage image = blank(16, 16, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // d turns the arms away from the tip: pointing left, the tips at 3 and 8 have arms ending at 8
  // and 13; pointing right, the tips at 13 and 8 have arms ending at 8 and 3.
  const qreal d = pointsLeft ? 1 : -1;
  for (const qreal tip : {pointsLeft ? 3.0 : 13.0, 8.0})
    p.drawPolyline(QPolygonF({QPointF(tip + 5 * d, 3), QPointF(tip, 8), QPointF(tip + 5 * d, 13)}));
  return image;
}

// A magnifier over a line of text; matched adds an equals sign in the lens.
QImage magnifier(bool matched, qreal ratio) {
  QImage image = blank(16, 16, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(150, 150, 150), 1));
  p.drawLine(QPointF(1, 14.5), QPointF(8, 14.5));
  p.setPen(QPen(Ink, 1.5));
  // The lens is filled, so the equals lines have to be drawn after it.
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

QImage drawRowMark(int row, qreal ratio) {
  QImage image = blank(RowMarkSize, RowMarkSize, ratio);
  QPainter p(&image);
  p.setPen(QColor(150, 160, 180));
  p.setBrush(Paper);
  // The half-pixel inset centres the 1-pixel outline on the border pixels, so it stays inside the
  // image.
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

// The list draws its marks with every pass: they are drawn once for each
// ratio the window has been shown at.
QImage rowMark(int row, qreal ratio) {
  using Marks = std::array<QImage, 5>;
  static PicturesByRatio<Marks> drawn;
  // The row indexes an array of five, so anything outside 0 to 4 gets a null image before the
  // lookup.
  if (row < 0 || row > 4)
    return {};
  return drawn.at(ratio, [](qreal r) {
    return Marks{drawRowMark(0, r), drawRowMark(1, r), drawRowMark(2, r), drawRowMark(3, r),
                 drawRowMark(4, r)};
  })[size_t(row)];
}

QImage previousPageArrow(qreal ratio) { return triangle(true, ratio); }
QImage nextPageArrow(qreal ratio) { return triangle(false, ratio); }
QImage previousWordPicture(qreal ratio) { return chevrons(true, ratio); }
QImage nextWordPicture(qreal ratio) { return chevrons(false, ratio); }
QImage searchContainingPicture(qreal ratio) { return magnifier(false, ratio); }
QImage searchMatchedPicture(qreal ratio) { return magnifier(true, ratio); }

} // namespace lumio
