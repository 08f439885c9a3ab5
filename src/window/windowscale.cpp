/*
 * Does the arithmetic between layout pixels, zoom and device pixels, so that surfaces, rectangles
 * and pictures agree on their sizes.
 */
#include "windowscale.h"

#include <QtMath>

#include <algorithm>

namespace lumio {

int nextZoom(int percent, int direction) {
  if (direction > 0) {
    // upper_bound passes over percent itself: 125 gives 150. Downwards, the step before
    // lower_bound is taken, so 125 gives 100 and 130 gives 125.
    const auto larger = std::upper_bound(ZoomSteps.begin(), ZoomSteps.end(), percent);
    return larger == ZoomSteps.end() ? ZoomSteps.back() : *larger;
  }
  if (direction < 0) {
    const auto notSmaller = std::lower_bound(ZoomSteps.begin(), ZoomSteps.end(), percent);
    return notSmaller == ZoomSteps.begin() ? ZoomSteps.front() : *(notSmaller - 1);
  }
  return NormalZoom;
}

QSize surfacePixelSize(QSize logical, qreal ratio) {
  // A ratio such as 1.25 times a width of 300 is a whole number; the
  // epsilon keeps float error from adding a pixel to it.
  const auto pixels = [ratio](int length) { return qCeil(length * ratio - 1e-6); };
  return QSize(pixels(logical.width()), pixels(logical.height()));
}

QRect zoomedRect(const QRect &rect, qreal zoom) {
  return QRect(qRound(rect.x() * zoom), qRound(rect.y() * zoom), qRound(rect.width() * zoom),
               qRound(rect.height() * zoom));
}

QImage makeSurface(QSize logical, qreal ratio, QImage::Format format) {
  QImage surface(surfacePixelSize(logical, ratio), format);
  surface.setDevicePixelRatio(ratio);
  return surface;
}

bool surfaceFits(const QImage &surface, QSize logical, qreal ratio) {
  return !surface.isNull() && surface.devicePixelRatio() == ratio &&
         surface.size() == surfacePixelSize(logical, ratio);
}

QPixmap widgetPixmap(const QImage &picture, qreal zoom) {
  QPixmap pixmap = QPixmap::fromImage(picture);
  // A picture 300 pixels wide at ratio 3 is 100 logical pixels wide; at zoom 1.5 the ratio becomes
  // 2 and the width 150.
  pixmap.setDevicePixelRatio(picture.devicePixelRatio() / zoom);
  return pixmap;
}

} // namespace lumio
