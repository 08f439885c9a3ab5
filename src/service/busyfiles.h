#pragma once

#include <QString>

namespace lumio {

// The files this process is writing. A writer claims a file's name for as
// long as it writes; a second claim of the same name fails, so one file is
// written by one writer at a time. Claims may be released on any thread.
class BusyFileClaim {
public:
  BusyFileClaim() = default;
  ~BusyFileClaim();
  BusyFileClaim(BusyFileClaim &&other) noexcept;
  BusyFileClaim &operator=(BusyFileClaim &&other) noexcept;
  BusyFileClaim(const BusyFileClaim &) = delete;
  BusyFileClaim &operator=(const BusyFileClaim &) = delete;

  // A held claim of fileName, or an empty one when it is claimed already.
  static BusyFileClaim tryClaim(const QString &fileName);

  bool isHeld() const { return !name_.isEmpty(); }
  void release();

private:
  QString name_; // normalised; empty when not held
};

// True while fileName is claimed by a writer.
bool isFileClaimed(const QString &fileName);

// True when the file exists and a writer of this process still writes it:
// readers wait while this holds.
bool isFileBusy(const QString &fileName);

// Wait, without polling, until no writer claims fileName (waitWhileClaimed),
// or until it is not busy (waitWhileBusy). The writers' transfers have
// time-outs, which bound the waits.
void waitWhileClaimed(const QString &fileName);
void waitWhileBusy(const QString &fileName);

} // namespace lumio
