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

BusyFileClaim::BusyFileClaim(BusyFileClaim &&other) noexcept : name_(std::exchange(other.name_, QString())) {}

BusyFileClaim &BusyFileClaim::operator=(BusyFileClaim &&other) noexcept {
  if (this != &other) {
    release();
    name_ = std::exchange(other.name_, QString());
  }
  return *this;
}

BusyFileClaim BusyFileClaim::tryClaim(const QString &fileName) {
  BusyFileClaim claim;
  const QString name = normalised(fileName);
  const std::lock_guard lock(registryMutex);
  if (!registry().contains(name)) {
    registry().insert(name);
    claim.name_ = name;
  }
  return claim;
}

void BusyFileClaim::release() {
  if (name_.isEmpty())
    return;
  const std::lock_guard lock(registryMutex);
  registry().remove(name_);
  name_.clear();
  claimReleased.notify_all();
}

bool isFileClaimed(const QString &fileName) {
  const QString name = normalised(fileName);
  const std::lock_guard lock(registryMutex);
  return registry().contains(name);
}

bool isFileBusy(const QString &fileName) { return isFileClaimed(fileName) && QFileInfo::exists(fileName); }

void waitWhileClaimed(const QString &fileName) {
  const QString name = normalised(fileName);
  std::unique_lock lock(registryMutex);
  claimReleased.wait(lock, [&] { return !registry().contains(name); });
}

void waitWhileBusy(const QString &fileName) {
  const QString name = normalised(fileName);
  std::unique_lock lock(registryMutex);
  // A file is created and removed only by the writer that claims it, and
  // the claim goes after: a release is the moment to look again.
  claimReleased.wait(lock, [&] { return !registry().contains(name) || !QFileInfo::exists(fileName); });
}

} // namespace lumio
