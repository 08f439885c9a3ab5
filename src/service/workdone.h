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

// The start of a job on a pooled thread, stated in the same way: the caller
// calls handOver() after it has made the job and before the pool takes it;
// the job calls takeOver() before it reads what the caller wrote. A thread
// the pool reuses gets its job through the pool's locks, which
// ThreadSanitizer cannot see either (only a new thread's start it sees).
// One counter serves every job: it is set before the program runs, and a
// take-over that reads a later hand-over's count comes after this one too.
class JobHandOver {
public:
  static void handOver() { handedOver_.fetch_add(1, std::memory_order_release); }
  static void takeOver() { handedOver_.load(std::memory_order_acquire); }

private:
  static inline std::atomic<unsigned> handedOver_{0};
};

} // namespace lumio
