/*
 * Draws the flags and the two 16 x 16 pictures with QPainter in logical pixels, on surfaces made
 * for the requested device ratio. Each flag is painted by its own function and then passes through
 * withEdge, while the flags and the illustration are kept in static stores keyed by ratio. The
 * magnifier is not kept: every call draws it again, so a caller that paints often should hold on
 * to the result.
 */
#include "pictures.h"

#include "window/windowscale.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>

namespace lumio {

namespace {

QImage blankPicture(int width, int height, qreal ratio) {
  QImage image = makeSurface(QSize(width, height), ratio, QImage::Format_ARGB32_Premultiplied);
  // Pixels that a picture leaves unpainted, such as those around the magnifier, must let the
  // background through.
  image.fill(Qt::transparent);
  return image;
}

QImage blankFlag(qreal ratio) { return blankPicture(FlagWidth, FlagHeight, ratio); }

// Three horizontal bands, top to bottom.
QImage bandsAcross(QColor top, QColor middle, QColor bottom, qreal ratio) {
  QImage image = blankFlag(ratio);
  QPainter p(&image);
  p.fillRect(0, 0, FlagWidth, 4, top);
  p.fillRect(0, 4, FlagWidth, 4, middle);
  p.fillRect(0, 8, FlagWidth, 4, bottom);
  return image;
}

QImage serbianFlag(qreal ratio) {
  QImage image = bandsAcross(QColor(198, 54, 60), QColor(12, 64, 118), Qt::white, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A small shield left of centre, as on the state flag.
  QPainterPath shield;
  shield.moveTo(4, 2.5);
  shield.lineTo(9, 2.5);
  shield.lineTo(9, 7);
  shield.quadTo(9, 9.5, 6.5, 10);
  shield.quadTo(4, 9.5, 4, 7);
  shield.closeSubpath();
  // The fill has the same red as the top band, so above y = 4 only the yellow outline drawn next
  // sets the shield apart.
  p.fillPath(shield, QColor(198, 54, 60));
  p.setPen(QPen(QColor(236, 196, 80), 0.8));
  p.drawPath(shield);
  p.setPen(QPen(Qt::white, 1));
  p.drawLine(QPointF(6.5, 4), QPointF(6.5, 8.5));
  p.drawLine(QPointF(5, 6), QPointF(8, 6));
  return image;
}

QImage britishFlag(qreal ratio) {
  const QColor blue(1, 33, 105);
  const QColor red(200, 16, 46);
  QImage image = blankFlag(ratio);
  QPainter p(&image);
  p.fillRect(0, 0, FlagWidth, FlagHeight, blue);
  p.setRenderHint(QPainter::Antialiasing);
  // The order of painting makes the flag: white diagonals 3 wide, red ones 1 wide over them, then
  // the upright cross covering both where they meet.
  p.setPen(QPen(Qt::white, 3));
  p.drawLine(QPointF(0, 0), QPointF(FlagWidth, FlagHeight));
  p.drawLine(QPointF(0, FlagHeight), QPointF(FlagWidth, 0));
  p.setPen(QPen(red, 1));
  p.drawLine(QPointF(0, 0), QPointF(FlagWidth, FlagHeight));
  p.drawLine(QPointF(0, FlagHeight), QPointF(FlagWidth, 0));
  p.setRenderHint(QPainter::Antialiasing, false);
  // White covers columns 7 to 10 and red 8 to 9, which leaves a white border one pixel wide on
  // each side. The horizontal bar does the same with rows 4 to 7 and 5 to 6.
  p.fillRect(7, 0, 4, FlagHeight, Qt::white);
  p.fillRect(0, 4, FlagWidth, 4, Qt::white);
  p.fillRect(8, 0, 2, FlagHeight, red);
  p.fillRect(0, 5, FlagWidth, 2, red);
  return image;
}

QImage germanFlag(qreal ratio) {
  return bandsAcross(Qt::black, QColor(221, 0, 0), QColor(255, 206, 0), ratio);
}

QImage frenchFlag(qreal ratio) {
  QImage image = blankFlag(ratio);
  QPainter p(&image);
  p.fillRect(0, 0, 6, FlagHeight, QColor(0, 85, 164));
  p.fillRect(6, 0, 6, FlagHeight, Qt::white);
  p.fillRect(12, 0, 6, FlagHeight, QColor(239, 65, 53));
  return image;
}

QImage withEdge(QImage image) {
  // A faint edge keeps white bands visible on the white background.
  QPainter p(&image);
  p.setPen(QColor(0, 0, 0, 40));
  p.setBrush(Qt::NoBrush);
  // An outline one pixel wide reaches one pixel past the given size, so 17 x 11 here touches the
  // last column and row of the 18 x 12 flag; the full size would fall outside.
  p.drawRect(0, 0, FlagWidth - 1, FlagHeight - 1);
  return image;
}

QImage drawIllustrationPicture(qreal ratio) {
  QImage image = blankPicture(16, 16, ratio);
  QPainter p(&image);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(QColor(200, 225, 250));
  p.drawRect(1, 2, 13, 11);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 140, 70));
  // The frame's outline takes columns 1 and 14 and rows 2 and 13, so hills from x = 2 to 14 with
  // their foot at y = 13 just fill the inside without covering it.
  p.drawPolygon(QPolygonF({QPointF(2, 13), QPointF(6, 7), QPointF(9, 11), QPointF(11, 9), QPointF(14, 13)}));
  p.setBrush(QColor(240, 190, 40));
  p.drawEllipse(QRectF(9.5, 3.5, 3, 3));
  return image;
}

} // namespace

QImage languageFlag(int language, qreal ratio) {
  // Drawn once for each ratio the window has been shown at.
  using Flags = std::array<QImage, 4>;
  static PicturesByRatio<Flags> drawn;
  // The check must come before the array is indexed, and it also keeps a bad index from drawing
  // anything. A valid one draws all four flags of a new ratio at once, in the order of the
  // language indices.
  if (language < 0 || language >= 4)
    return {};
  return drawn.at(ratio, [](qreal r) {
    return Flags{withEdge(serbianFlag(r)), withEdge(britishFlag(r)), withEdge(germanFlag(r)),
                 withEdge(frenchFlag(r))};
  })[size_t(language)];
}

QImage searchPicture(qreal ratio) {
  QImage image = blankPicture(16, 16, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 70, 120), 2));
  p.setBrush(QColor(210, 230, 250));
  p.drawEllipse(QRectF(2, 2, 8, 8));
  p.setPen(QPen(QColor(90, 60, 30), 3, Qt::SolidLine, Qt::RoundCap));
  // With its round cap the handle, 3 wide, ends at 15.5, still within the 16 pixels.
  p.drawLine(QPointF(10, 10), QPointF(14, 14));
  return image;
}

QImage illustrationPicture(qreal ratio) {
  // Drawn once for each ratio: the picture button paints it with every
  // window paint.
  static PicturesByRatio<QImage> drawn;
  return drawn.at(ratio, drawIllustrationPicture);
}

} // namespace lumio
