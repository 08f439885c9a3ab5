#include "busyfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace lumio {

namespace {

QMutex registryMutex;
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
  const QMutexLocker lock(&registryMutex);
  if (!registry().contains(name)) {
    registry().insert(name);
    claim.fName = name;
  }
  return claim;
}

void BusyFileClaim::release() {
  if (fName.isEmpty())
    return;
  const QMutexLocker lock(&registryMutex);
  registry().remove(fName);
  fName.clear();
}

bool IsFileClaimed(const QString &fileName) {
  const QString name = normalised(fileName);
  const QMutexLocker lock(&registryMutex);
  return registry().contains(name);
}

bool IsFileBusy(const QString &fileName) { return IsFileClaimed(fileName) && QFileInfo::exists(fileName); }

} // namespace lumio
