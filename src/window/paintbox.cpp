/*
 * Hands painting to the handler in unzoomed pixels and turns the widget's mouse events into
 * signals, with pressed_ carrying a left press over to its release.
 */
#include "paintbox.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumio {

PaintBox::PaintBox(const QString &name, QWidget *parent) : QWidget(parent) {
  setObjectName(name);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
}

void PaintBox::paintEvent(QPaintEvent *) {
  if (!paint_)
    return;
  QPainter painter(this);
  if (zoom_ != 1)
    painter.scale(zoom_, zoom_);
  paint_(painter);
}

// Only the local position is divided by the zoom, which must not be zero: at zoom 1.5 a press at
// (30, 15) is reported at (20, 10).
QMouseEvent PaintBox::unzoomed(const QMouseEvent *event) const {
  return QMouseEvent(event->type(), event->position() / zoom_, event->scenePosition(),
                     event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                     event->pointingDevice());
}

void PaintBox::mousePressEvent(QMouseEvent *event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
  QMouseEvent at = unzoomed(event);
  emit mousePressed(&at);
}

void PaintBox::mouseMoveEvent(QMouseEvent *event) {
  event->accept();
  QMouseEvent at = unzoomed(event);
  emit mouseMoved(&at);
}

void PaintBox::mouseReleaseEvent(QMouseEvent *event) {
  event->accept();
  // Tested in the widget's own pixels, as rect() is. Pressing or releasing another button
  // meanwhile clears pressed_ and cancels the click.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QMouseEvent at = unzoomed(event);
  emit mouseReleased(&at);
  if (click)
    emit clicked();
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent *event) {
  // The second press counts as well, so a double click inside emits clicked twice.
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
  QMouseEvent at = unzoomed(event);
  emit mousePressed(&at);
  emit doubleClicked(&at);
}

} // namespace lumio
