// The floor of a start: QApplication and one frameless 300 x 42 window, as
// small as the dictionary's window before its first word. Writes
// "bare: painted <seconds>" (CLOCK_REALTIME) to stderr at its first paint,
// as the dictionary writes "header painted", and stays open until killed.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

class BareWindow : public QWidget {
public:
  BareWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) { resize(300, 42); }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter(this).fillRect(rect(), Qt::white);
    if (painted_)
      return;
    painted_ = true;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "bare: painted %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
  }

private:
  bool painted_ = false;
};

} // namespace

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  BareWindow window;
  window.show();
  return application.exec();
}
