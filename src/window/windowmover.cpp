/*
 * Filters the mouse events of watched handles: a press tries the system's move first, and only if
 * that fails do later moves and the release act on the window here.
 */
#include "windowmover.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace lumio {

WindowMover::WindowMover(QWidget *window) : QObject(window), window_(window) {}

void WindowMover::watch(QWidget *handle) { handle->installEventFilter(this); }

bool WindowMover::eventFilter(QObject *, QEvent *event) {
  switch (event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonDblClick: {
    auto *mouse = static_cast<QMouseEvent *>(event);
    QWindow *handle = window_->windowHandle();
    following_ = !(handle && handle->startSystemMove());
    // Keeps the grabbed point under the pointer: pressed at (150, 120) with the window at (100,
    // 100), the offset is (50, 20).
    if (following_)
      offset_ = mouse->globalPosition().toPoint() - window_->pos();
    return true;
  }
  case QEvent::MouseMove:
    if (!following_)
      return false;
    window_->move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - offset_);
    return true;
  case QEvent::MouseButtonRelease:
    if (!following_)
      return false;
    following_ = false;
    return true;
  default: return false;
  }
}

} // namespace lumio
