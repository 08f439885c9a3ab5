/*
 * Supplies the millisecond count and the test for a pause in typing.
 */
#include "tickclock.h"

#include <QElapsedTimer>

namespace lumio {

quint32 monotonicTickCount() {
  static const QElapsedTimer started = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
  }();
  return quint32(started.elapsed());
}

// Whole seconds are compared: 1999 ms gives 1 and fails, 2000 gives 2 and passes.
bool twoSecondsPassed(quint32 now, quint32 lastKeyTick) { return quint32(now - lastKeyTick) / 1000 > 1; }

} // namespace lumio
