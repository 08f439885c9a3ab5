/*
 * Draws a ring of eight dots whose fade moves on by one dot every 100 ms. A timer tick advances
 * the frame and asks for a repaint, and the same timer's running state serves as the busy flag.
 */
#include "busyindicator.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace lumio {

BusyIndicator::BusyIndicator(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("busyIndicator"));
  setFixedSize(16, 16);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, [this] {
    frame_ = (frame_ + 1) % Dots;
    update();
  });
  hide();
}

void BusyIndicator::setBusy(bool busy) {
  // A repeated call must not restart the turn at frame 0.
  if (busy == timer_.isActive())
    return;
  if (busy) {
    frame_ = 0;
    timer_.start();
  } else {
    timer_.stop();
  }
  setVisible(busy);
}

void BusyIndicator::setZoom(qreal zoom) {
  zoom_ = zoom;
  setFixedSize(QSize(16, 16) * zoom);
  update();
}

void BusyIndicator::setColour(const QColor &colour) {
  colour_ = colour;
  update();
}

void BusyIndicator::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.scale(zoom_, zoom_);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QPointF centre(8, 8);
  for (int i = 0; i < Dots; ++i) {
    // The dot at the current frame is darkest; the ones behind it fade.
    const int age = (frame_ - i + Dots) % Dots;
    const double angle = 2 * std::numbers::pi * i / Dots;
    QColor dot = colour_;
    // Age runs from 0 to 7, so alpha falls from 255 to 59: at frame 2, dot 3 has age (2 - 3 + 8) %
    // 8 = 7.
    dot.setAlpha(255 - age * 28);
    p.setBrush(dot);
    p.drawEllipse(centre + QPointF(5.5 * std::sin(angle), -5.5 * std::cos(angle)), 1.6, 1.6);
  }
}

} // namespace lumio
