#pragma once

#include <atomic>

namespace lumio {

// The end of a worker thread's writes, stated in the program itself: run()
// ends with publish(), and the owner calls observe() before it reads or
// destroys what the thread wrote. QThread's finished() already reaches the
// owner after run() has ended, through Qt's event queue; this pair puts that
// order where ThreadSanitizer can see it (Qt's own locks are invisible to
// it), at the cost of one atomic flag.
class WorkDone {
public:
  void publish() { done_.store(true, std::memory_order_release); }
  bool observe() const { return done_.load(std::memory_order_acquire); }

private:
  std::atomic<bool> done_{false};
};

} // namespace lumio
