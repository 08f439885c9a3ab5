#include "sitepeer.h"

#include "loopbackserver.h"

#include <httplib.h>

namespace lumio::test {

SitePeer::SitePeer() : fServer(std::make_unique<httplib::Server>()) {
  fServer->Get(".*", [this](const httplib::Request &request, httplib::Response &response) {
    const QString path = QString::fromStdString(request.path);
    // The target as sent: the path, and the query as it stood on the request line.
    QString target = QString::fromStdString(request.target);
    if (target.isEmpty())
      target = path;
    QHash<QString, QString> params;
    for (const auto &[name, value] : request.params)
      params.insert(QString::fromStdString(name), QString::fromStdString(value));

    std::unique_lock lock(fMutex);
    fTargets.append(target);
    fLastParams = params;
    fReleased.wait(lock, [this] { return !fHold; });
    auto reply = fReplies.constFind(target);
    if (reply == fReplies.cend())
      reply = fReplies.constFind(path);
    if (reply == fReplies.cend()) {
      response.status = 404;
      response.set_content("Not Found", "text/plain");
      return;
    }
    response.status = reply->status;
    if (!reply->body.isEmpty())
      response.set_content(reply->body.constData(), size_t(reply->body.size()),
                           reply->contentType.constData());
  });
}

SitePeer::~SitePeer() { stop(); }

bool SitePeer::start() {
  fPort = quint16(StartOnLoopback(*fServer, fThread));
  return fPort != 0;
}

void SitePeer::stop() {
  releaseReplies();
  if (fThread.joinable()) {
    fServer->stop();
    fThread.join();
  }
}

QString SitePeer::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(fPort); }

void SitePeer::setReply(const QString &target, const Reply &reply) {
  const std::lock_guard lock(fMutex);
  fReplies.insert(target, reply);
}

void SitePeer::holdReplies() {
  const std::lock_guard lock(fMutex);
  fHold = true;
}

void SitePeer::releaseReplies() {
  const std::lock_guard lock(fMutex);
  fHold = false;
  fReleased.notify_all();
}

QStringList SitePeer::targets() const {
  const std::lock_guard lock(fMutex);
  return fTargets;
}

int SitePeer::requestCount() const {
  const std::lock_guard lock(fMutex);
  return int(fTargets.size());
}

QHash<QString, QString> SitePeer::lastParams() const {
  const std::lock_guard lock(fMutex);
  return fLastParams;
}

} // namespace lumio::test
