#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace lumio {

// The window's off-screen surfaces (the header band, the content and the
// list under it) and the window's own zoom they are drawn at. Surfaces are
// made at the surface ratio: the screen's pixel ratio times the zoom, so
// that the window is sharp at any of them.
class WindowSurfaces {
public:
  // The zoom in percent (one of ZoomSteps) and as a factor. False when it
  // already was that.
  int zoomPercent() const { return zoomPercent_; }
  qreal zoom() const { return zoomPercent_ / 100.0; }
  bool setZoomPercent(int percent);
  qreal ratio(qreal screenRatio) const { return screenRatio * zoom(); }

  // Makes the header and list surfaces anew at a ratio (the list in the
  // background colour); false when they are at it already.
  bool remakeAt(qreal ratio, QSize headerSize, QSize listSize, const QColor &background);
  // Sizes the content surface. Kept: what it holds stays, as far as it
  // reaches, and new rows are the background; otherwise it is only made,
  // for a caller that draws it whole. A height of 0 drops it.
  enum class Content { Kept, Redrawn };
  void resizeContent(QSize size, qreal ratio, Content follows, const QColor &background);

  QImage header;
  QImage content;
  QImage list;

private:
  int zoomPercent_ = 100;
};

} // namespace lumio
