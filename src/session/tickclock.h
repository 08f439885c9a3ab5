#pragma once

#include <QtGlobal>

#include <functional>

namespace lumio {

// A steadily increasing millisecond count of 32 bits, which wraps around
// after about 49 days. The window reads the time only through such a clock,
// so tests can drive it by hand.
using TickClock = std::function<quint32()>;

// Milliseconds on the monotonic clock (never set back with the wall clock).
quint32 monotonicTickCount();

// The typed text becomes the entered word only when at least two whole
// seconds have passed since the last key; the difference is taken modulo
// 2^32, so the wrap of the count does not matter.
bool twoSecondsPassed(quint32 now, quint32 lastKeyTick);

} // namespace lumio
