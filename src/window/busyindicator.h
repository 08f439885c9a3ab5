#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace lumio {

// The animated busy indicator (busyIndicator): a ring of dots that turns while
// background fetches run, hidden otherwise.
class BusyIndicator : public QWidget {
  Q_OBJECT
public:
  explicit BusyIndicator(QWidget *parent = nullptr);

  bool busy() const { return timer_.isActive(); }
  int frame() const { return frame_; }
  // 16 x 16 at zoom 1.
  void setZoom(qreal zoom);
  // The darkest dot's colour.
  void setColour(const QColor &colour);

public slots:
  void setBusy(bool busy);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  static constexpr int Dots = 8;
  QTimer timer_;
  int frame_ = 0;
  qreal zoom_ = 1;
  QColor colour_;
};

} // namespace lumio
