#pragma once

#include <QObject>

class QSocketNotifier;

namespace lumio {

// SIGTERM (a logout, `kill`), SIGINT (Ctrl+C in a terminal) and SIGHUP (the
// terminal closed) turned into a signal on the window's thread, so the
// program ends the way Alt+F4 ends it: fetches stopped, the reply cache
// emptied, the settings and the history written. The handler only writes a
// byte into a socket pair; the notifier on the other end emits received().
// One object at a time; the default actions come back when it is destroyed.
class TerminationSignals : public QObject {
  Q_OBJECT

public:
  explicit TerminationSignals(QObject *parent = nullptr);
  ~TerminationSignals() override;

signals:
  void received(int signalNumber);

private:
  void readSignal();

  QSocketNotifier *notifier_ = nullptr;
};

} // namespace lumio
