/*
 * Makes sure something accepts TCP connections at the service address when that address is the
 * local default. ensureRunning probes the port with isListening, then looks for the program and
 * its database, starts the program as a separate process and probes again until it answers or the
 * wait runs out. Nothing is remembered between calls: each one asks the socket and the file system
 * anew.
 */
#include "localservice.h"

#include "settings/settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumio {

QString LocalService::defaultDatabase() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QLatin1String("/brevant/lumio-service/lumio.db");
}

QString LocalService::findProgram(const QString &programFolder) {
  // Order matters: a program in the same folder wins over the one in the build tree. For
  // programFolder "/b/src/app" the second candidate comes to "/b/server/lumio-service".
  for (const QString &candidate : {programFolder + QLatin1String("/lumio-service"),
                                   programFolder + QLatin1String("/../../server/lumio-service")}) {
    const QFileInfo info(candidate);
    if (info.isFile() && info.isExecutable())
      return info.canonicalFilePath();
  }
  return QString();
}

bool LocalService::isListening(const QString &host, quint16 port, int timeoutMs) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  // inet_pton takes numeric IPv4 addresses and does no name lookup, so "localhost" ends here with
  // false.
  if (inet_pton(AF_INET, host.toLatin1().constData(), &address.sin_addr) != 1)
    return false;
  // Non-blocking, so that connect returns at once and the poll below sets the limit on waiting.
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return false;
  bool connected = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
  if (!connected && errno == EINPROGRESS) {
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, timeoutMs) == 1) {
      // Writable means that the attempt has ended, not that it succeeded: a refused connection
      // wakes poll too, and SO_ERROR tells the two apart.
      int error = 0;
      socklen_t length = sizeof error;
      connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
  }
  ::close(fd);
  return connected;
}

bool LocalService::ensureRunning(const QString &serviceUrl, const QString &programFolder, int waitMs) {
  if (serviceUrl != Settings::defaultServiceUrl())
    return true; // another service: the login tells whether it answers
  const QUrl url(serviceUrl);
  const QString host = url.host();
  const auto port = quint16(url.port(80));
  if (isListening(host, port))
    return true;

  const QString program = findProgram(programFolder);
  const QString database = defaultDatabase();
  if (program.isEmpty() || !QFileInfo(database).isFile())
    return false; // nothing to start: the login reports the service as unreachable

  QProcess service;
  service.setProgram(program);
  service.setArguments({QStringLiteral("serve"), QStringLiteral("--db"), database, QStringLiteral("--bind"),
                        host, QStringLiteral("--port"), QString::number(port)});
  service.setStandardInputFile(QProcess::nullDevice());
  service.setStandardOutputFile(QFileInfo(database).absolutePath() + QLatin1String("/service.log"),
                                QIODevice::Append);
  service.setStandardErrorFile(QFileInfo(database).absolutePath() + QLatin1String("/service.log"),
                               QIODevice::Append);
  if (!service.startDetached())
    return false;

  QElapsedTimer waited;
  waited.start();
  // The time is checked between probes, so the wait can overrun: a round begun at 2999 of 3000 ms
  // may still spend about 100 ms probing and 50 ms asleep.
  while (waited.elapsed() < waitMs) {
    if (isListening(host, port, 100))
      return true;
    QThread::msleep(50);
  }
  return false;
}

} // namespace lumio
