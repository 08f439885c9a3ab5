#pragma once

#include "workdone.h"

#include <QObject>

#include <functional>

class QThread;

namespace lumio {

// One blocking request on a thread of its own, so that the thread that asked
// stays free to paint and take keys. finished() reaches this object's thread
// through its event loop once the work has ended, unless the request was
// cancelled first. cancel() interrupts the work (the transports notice
// within a quarter of a second), drops its result and lets the object delete
// itself once the thread has ended; destroying it cancels and waits.
class RequestThread : public QObject {
  Q_OBJECT

public:
  explicit RequestThread(std::function<void()> work, QObject *parent = nullptr);
  ~RequestThread() override;

  void start();
  void cancel();

signals:
  // The work has ended and its writes are visible here.
  void finished();

private:
  void onThreadFinished();

  QThread *thread_ = nullptr;
  WorkDone done_;
  bool cancelled_ = false;
};

} // namespace lumio
