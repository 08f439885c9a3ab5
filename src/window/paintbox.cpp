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
  paint_(painter);
}

void PaintBox::mousePressEvent(QMouseEvent *event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
  emit mousePressed(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent *event) {
  event->accept();
  emit mouseMoved(event);
}

void PaintBox::mouseReleaseEvent(QMouseEvent *event) {
  event->accept();
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  emit mouseReleased(event);
  if (click)
    emit clicked();
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent *event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
  emit mousePressed(event);
  emit doubleClicked(event);
}

} // namespace lumio
