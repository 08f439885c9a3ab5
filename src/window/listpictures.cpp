/*
 * Paints small pictures in code, in coordinates that stay the same whatever the ratio is. Each
 * drawing helper starts from a transparent surface made for that ratio and takes its colours from
 * the given theme. The public functions only choose a helper and its direction or variant. Row
 * marks are kept in a static cache between calls, while the other pictures are drawn anew on each
 * call.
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

QImage blank(int width, int height, qreal ratio) {
  QImage image = makeSurface(QSize(width, height), ratio, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage triangle(bool pointsLeft, qreal ratio, const Theme &theme) {
  QImage image = blank(PageArrowWidth, PageArrowHeight, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(theme.pictureInk);
  // The two directions mirror each other about x = 8: pointing left spans 3 to 11, pointing right
  // 5 to 13.
  const qreal tip = pointsLeft ? 3 : 13;
  const qreal base = pointsLeft ? 11 : 5;
  p.drawPolygon(QPolygonF({QPointF(tip, 5), QPointF(base, 1), QPointF(base, 9)}));
  return image;
}

// Two chevrons, a step through the alphabet.
QImage chevrons(bool pointsLeft, qreal ratio, const Theme &theme) {
  QImage image = blank(16, 16, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(theme.pictureInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Arms open away from the tip, so d carries the direction: pointing left, tips 3 and 8 have arms
  // ending at 8 and 13; pointing right, tips 13 and 8 have arms ending at 8 and 3.
  const qreal d = pointsLeft ? 1 : -1;
  for (const qreal tip : {pointsLeft ? 3.0 : 13.0, 8.0})
    p.drawPolyline(QPolygonF({QPointF(tip + 5 * d, 3), QPointF(tip, 8), QPointF(tip + 5 * d, 13)}));
  return image;
}

// A magnifier over a line of text; matched adds an equals sign in the lens.
QImage magnifier(bool matched, qreal ratio, const Theme &theme) {
  QImage image = blank(16, 16, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(theme.pictureLine, 1));
  p.drawLine(QPointF(1, 14.5), QPointF(8, 14.5));
  p.setPen(QPen(theme.pictureInk, 1.5));
  p.setBrush(theme.picturePaper);
  p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
  if (matched) {
    p.setPen(QPen(theme.pictureInk, 1));
    p.drawLine(QPointF(4, 5), QPointF(8, 5));
    p.drawLine(QPointF(4, 7.5), QPointF(8, 7.5));
  }
  // Drawn last, so that the handle's round end lies over the lens rim.
  p.setPen(QPen(theme.pictureHandle, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 10), QPointF(14, 14));
  return image;
}

} // namespace

namespace {

QImage drawRowMark(int row, qreal ratio, const Theme &theme) {
  QImage image = blank(RowMarkSize, RowMarkSize, ratio);
  QPainter p(&image);
  p.setPen(theme.pictureEdge);
  p.setBrush(theme.picturePaper);
  // Inset by half the pen's width: the outline runs from 0.5 to 11.5 and its stroke stays inside
  // the 12 x 12 mark.
  p.drawRoundedRect(QRectF(0.5, 0.5, RowMarkSize - 1, RowMarkSize - 1), 2, 2);
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(9);
  font.setBold(true);
  p.setFont(font);
  p.setPen(theme.pictureInk);
  p.drawText(QRect(0, 0, RowMarkSize, RowMarkSize), Qt::AlignCenter, QString::number(row + 1));
  return image;
}

} // namespace

// The list draws its marks with every pass: they are drawn once for each
// theme and ratio the window has been shown in.
QImage rowMark(int row, qreal ratio, const Theme &theme) {
  using Marks = std::array<QImage, 5>;
  // Indexed by the theme's kind alone, so themes of one kind share their marks; another kind needs
  // a larger array.
  static std::array<PicturesByRatio<Marks>, 2> drawn; // by theme
  if (row < 0 || row > 4)
    return {};
  // The callback makes all five marks together, whichever row was asked for; row is already
  // checked, so it can index them.
  return drawn[size_t(theme.kind)].at(ratio, [&theme](qreal r) {
    return Marks{drawRowMark(0, r, theme), drawRowMark(1, r, theme), drawRowMark(2, r, theme),
                 drawRowMark(3, r, theme), drawRowMark(4, r, theme)};
  })[size_t(row)];
}

QImage previousPageArrow(qreal ratio, const Theme &theme) { return triangle(true, ratio, theme); }
QImage nextPageArrow(qreal ratio, const Theme &theme) { return triangle(false, ratio, theme); }
QImage previousWordPicture(qreal ratio, const Theme &theme) { return chevrons(true, ratio, theme); }
QImage nextWordPicture(qreal ratio, const Theme &theme) { return chevrons(false, ratio, theme); }
QImage searchContainingPicture(qreal ratio, const Theme &theme) { return magnifier(false, ratio, theme); }
QImage searchMatchedPicture(qreal ratio, const Theme &theme) { return magnifier(true, ratio, theme); }

} // namespace lumio
