#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace lumio {

// Moves a window when a mouse button is pressed on one of its handles: hands
// it to the window manager's interactive move, or, where there is none
// (QWindow::startSystemMove() returns false), lets the window follow the
// pointer itself until the button is released.
class WindowMover : public QObject {
  Q_OBJECT
public:
  explicit WindowMover(QWidget *window);

  // A press of any button on handle starts a move.
  void watch(QWidget *handle);
  bool following() const { return following_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QWidget *window_;
  bool following_ = false;
  QPoint offset_; // pointer minus window position, while following
};

} // namespace lumio
