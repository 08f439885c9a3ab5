// The floor of a start: QApplication and one frameless 300 x 42 window, as
// small as the dictionary's window before its first word; with --text it
// draws a line of text in the default font too, as any window that shows
// words must (the fonts are set up at the first text drawn). Writes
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
  explicit BareWindow(bool text)
      : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), text_(text) {
    resize(300, 42);
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (text_)
      painter.drawText(rect(), Qt::AlignVCenter, QStringLiteral("Haus"));
    if (painted_)
      return;
    painted_ = true;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "bare: painted %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
  }

private:
  const bool text_;
  bool painted_ = false;
};

} // namespace

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  BareWindow window(argc > 1 && qstrcmp(argv[1], "--text") == 0);
  window.show();
  return application.exec();
}
