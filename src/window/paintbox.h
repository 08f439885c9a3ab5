#pragma once

#include <QWidget>

#include <functional>

class QPainter;

namespace lumio {

// A plain surface that paints through a handler and reports the mouse: the
// header, the translation area and the small pictures of the window. It
// never erases: the handler paints everything visible. With a zoom the box
// is that much larger on screen, while its handler and its mouse reports
// stay in the unzoomed pixels.
class PaintBox : public QWidget {
  Q_OBJECT
public:
  using PaintHandler = std::function<void(QPainter &)>;

  explicit PaintBox(const QString &name, QWidget *parent = nullptr);

  void setPaintHandler(PaintHandler handler) { paint_ = std::move(handler); }
  void setZoom(qreal zoom) { zoom_ = zoom; }
  qreal zoom() const { return zoom_; }

signals:
  void mousePressed(QMouseEvent *event);
  void mouseMoved(QMouseEvent *event);
  void mouseReleased(QMouseEvent *event);
  // The second press of a double click comes as mousePressed first.
  void doubleClicked(QMouseEvent *event);
  // A press and a release of the left button inside the box.
  void clicked();

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  // The event with its position in unzoomed pixels.
  QMouseEvent unzoomed(const QMouseEvent *event) const;

  PaintHandler paint_;
  qreal zoom_ = 1;
  bool pressed_ = false;
};

} // namespace lumio
