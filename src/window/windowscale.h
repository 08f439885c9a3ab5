#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <array>
#include <utility>

namespace lumio {

// How the window scales. Its layout is always in logical pixels at 100%:
// the same positions, wraps and heights at any scale. The window may be
// zoomed on top of the screen's own scale, and its surfaces hold one pixel
// per device pixel of that product, so text and lines are drawn sharp.

// The window's zoom steps, in percent.
inline constexpr std::array<int, 5> ZoomSteps{100, 125, 150, 175, 200};
inline constexpr int NormalZoom = 100;

// The step after percent towards direction (+1 larger, -1 smaller); the
// ends stay where they are. A percent between steps goes to the next step.
int nextZoom(int percent, int direction);

// The pixels of a surface of a logical size at a ratio of device pixels to
// logical ones: the logical size times the ratio, rounded up.
QSize surfacePixelSize(QSize logical, qreal ratio);
// A surface of that many pixels that draws in logical pixels (its device
// pixel ratio is ratio); its pixels are not yet set.
QImage makeSurface(QSize logical, qreal ratio, QImage::Format format);
// A rectangle in layout pixels as it lies in a window zoomed by zoom.
QRect zoomedRect(const QRect &rect, qreal zoom);

// Whether surface is one makeSurface(logical, ratio, ...) made.
bool surfaceFits(const QImage &surface, QSize logical, qreal ratio);

// Pictures drawn once for each ratio the window is shown at: the one of
// ratio, drawn by draw(ratio) the first time it is asked for. For the
// window's thread only.
template <typename Pictures> class PicturesByRatio {
public:
  template <typename Draw> const Pictures &at(qreal ratio, Draw draw) {
    for (const auto &[drawnAt, pictures] : drawn_)
      if (drawnAt == ratio)
        return pictures;
    drawn_.append({ratio, draw(ratio)});
    return drawn_.back().second;
  }

private:
  QList<std::pair<qreal, Pictures>> drawn_;
};

// A picture drawn for a zoomed window, as a pixmap for Qt's own controls
// (labels, buttons), which are sized in zoomed logical pixels: as large on
// screen as the controls around it.
QPixmap widgetPixmap(const QImage &picture, qreal zoom);

} // namespace lumio
