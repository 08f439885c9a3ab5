#include "busyfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <condition_variable>
#include <mutex>

namespace lumio {

namespace {

// Standard mutex and condition: their waits are seen by ThreadSanitizer.
std::mutex registryMutex;
std::condition_variable claimReleased; // with registryMutex
QSet<QString> &registry() {
  static QSet<QString> names;
  return names;
}

QString normalised(const QString &fileName) {
  return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
}

} // namespace

BusyFileClaim::~BusyFileClaim() { release(); }

BusyFileClaim::BusyFileClaim(BusyFileClaim &&other) noexcept : fName(std::exchange(other.fName, QString())) {}

BusyFileClaim &BusyFileClaim::operator=(BusyFileClaim &&other) noexcept {
  if (this != &other) {
    release();
    fName = std::exchange(other.fName, QString());
  }
  return *this;
}

BusyFileClaim BusyFileClaim::tryClaim(const QString &fileName) {
  BusyFileClaim claim;
  const QString name = normalised(fileName);
  const std::lock_guard lock(registryMutex);
  if (!registry().contains(name)) {
    registry().insert(name);
    claim.fName = name;
  }
  return claim;
}

void BusyFileClaim::release() {
  if (fName.isEmpty())
    return;
  const std::lock_guard lock(registryMutex);
  registry().remove(fName);
  fName.clear();
  claimReleased.notify_all();
}

bool IsFileClaimed(const QString &fileName) {
  const QString name = normalised(fileName);
  const std::lock_guard lock(registryMutex);
  return registry().contains(name);
}

bool IsFileBusy(const QString &fileName) { return IsFileClaimed(fileName) && QFileInfo::exists(fileName); }

void WaitWhileClaimed(const QString &fileName) {
  const QString name = normalised(fileName);
  std::unique_lock lock(registryMutex);
  claimReleased.wait(lock, [&] { return !registry().contains(name); });
}

void WaitWhileBusy(const QString &fileName) {
  const QString name = normalised(fileName);
  std::unique_lock lock(registryMutex);
  // A file is created and removed only by the writer that claims it, and
  // the claim goes after: a release is the moment to look again.
  claimReleased.wait(lock, [&] { return !registry().contains(name) || !QFileInfo::exists(fileName); });
}

} // namespace lumio
