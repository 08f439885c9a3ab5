#pragma once

#include <QString>

namespace lumio {

// The per-user lock that keeps one copy of the program running. It is an
// flock() on a file in the user's runtime folder: the kernel releases it when
// the process ends, however it ends, so a lock left by a killed copy never
// blocks the next start.
class SingleInstanceLock {
public:
  // name: the lock's name ("Brevant Lumio"); folder: where the lock file
  // lives (default: $XDG_RUNTIME_DIR, else the temporary folder).
  explicit SingleInstanceLock(const QString &name, const QString &folder = QString());
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock &) = delete;
  SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

  // True when another process holds the lock: this copy must end at once.
  // When the lock file cannot be opened at all, the program goes on.
  bool alreadyRunning() const { return alreadyRunning_; }
  QString fileName() const { return fileName_; }

private:
  int fd_ = -1;
  bool alreadyRunning_ = false;
  QString fileName_;
};

} // namespace lumio
