/*
 * Keeps the images the window is painted from in step with the zoom, the pixel ratio and the
 * content's size, remaking them only when needed and reporting whether the zoom or the ratio
 * changed.
 */
#include "windowsurfaces.h"

#include "window/windowscale.h"

#include <QPainter>

namespace lumio {

bool WindowSurfaces::setZoomPercent(int percent) {
  if (percent == zoomPercent_)
    return false;
  zoomPercent_ = percent;
  return true;
}

bool WindowSurfaces::remakeAt(qreal ratio, QSize headerSize, QSize listSize, const QColor &background) {
  if (!header.isNull() && header.devicePixelRatio() == ratio)
    return false;
  header = makeSurface(headerSize, ratio, QImage::Format_RGB32);
  list = makeSurface(listSize, ratio, QImage::Format_RGB32);
  list.fill(background);
  return true;
}

void WindowSurfaces::resizeContent(QSize size, qreal ratio, Content follows, const QColor &background) {
  if (surfaceFits(content, size, ratio))
    return;
  if (size.height() <= 0) {
    content = QImage();
    return;
  }
  QImage surface = makeSurface(size, ratio, QImage::Format_RGB32);
  // Everything will be drawn again, so neither background nor old pixels are needed.
  if (follows == Content::Redrawn) {
    content = surface;
    return;
  }
  surface.fill(background);
  // The old picture stays at the top left.
  if (!content.isNull()) {
    QPainter p(&surface);
    p.drawImage(0, 0, content);
  }
  content = surface;
}

} // namespace lumio
