#include "appicon.h"

#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>

namespace lumio {

QImage renderAppIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0); // drawn on a 64 x 64 grid, as the SVG

  QPainterPath square;
  square.addRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
  QLinearGradient background(0, 2, 0, 62);
  background.setColorAt(0, QColor(120, 176, 120));
  background.setColorAt(1, QColor(192, 222, 192));
  p.fillPath(square, background);
  p.setPen(QPen(QColor(60, 110, 60), 2));
  p.drawPath(square);

  // The "L" of the dictionary's name.
  QPainterPath letter;
  letter.moveTo(18, 12);
  letter.lineTo(28, 12);
  letter.lineTo(28, 42);
  letter.lineTo(44, 42);
  letter.lineTo(44, 52);
  letter.lineTo(18, 52);
  letter.closeSubpath();
  p.fillPath(letter, Qt::white);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 255));
  p.drawEllipse(QRectF(47, 44, 8, 8));
  return image;
}

QIcon appIcon() {
  // Drawn once: the window and the tray both ask for it at start-up. Images,
  // not pixmaps, outlive the application object safely. Up to 64 pixels:
  // the window sends every size to the X server as it starts, and larger
  // pictures come from the installed icon theme files.
  static const QList<QImage> images = [] {
    QList<QImage> drawn;
    for (int size : {16, 22, 24, 32, 48, 64})
      drawn.append(renderAppIcon(size));
    return drawn;
  }();
  QIcon icon;
  for (const QImage &image : images)
    icon.addPixmap(QPixmap::fromImage(image));
  return icon;
}

} // namespace lumio
