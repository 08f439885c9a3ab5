#include "singleinstance.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumio {

namespace {

QString lockFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists())
    return runtime;
  return QDir::tempPath();
}

// "Brevant Lumio" -> "brevant-lumio-<uid>.lock"; the uid keeps users of a
// shared temporary folder apart.
QString lockFileName(const QString &name) {
  QString base = name.toLower();
  base.replace(u' ', u'-');
  return QStringLiteral("%1-%2.lock").arg(base).arg(getuid());
}

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString &name, const QString &folder) {
  fileName_ = (folder.isEmpty() ? lockFolder() : folder) + u'/' + lockFileName(name);
  const QByteArray path = QFile::encodeName(fileName_);
  fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0)
    return;
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    alreadyRunning_ = (errno == EWOULDBLOCK);
    ::close(fd_);
    fd_ = -1;
  }
}

SingleInstanceLock::~SingleInstanceLock() {
  if (fd_ >= 0)
    ::close(fd_); // releases the lock; the file stays for the next start
}

} // namespace lumio
