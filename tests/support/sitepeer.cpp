/*
 * Serves canned replies to GET requests and keeps a log of what was asked for. Each request is
 * logged first, then waits while replies are held, and only then looks up its answer. One mutex
 * guards the replies, the log and the hold flag, and a condition variable wakes the waiting
 * requests.
 */
#include "sitepeer.h"

#include "loopbackserver.h"

#include <httplib.h>

namespace lumio::test {

SitePeer::SitePeer() : server_(std::make_unique<httplib::Server>()) {
  server_->Get(".*", [this](const httplib::Request &request, httplib::Response &response) {
    const QString path = QString::fromStdString(request.path);
    // The target as sent: the path, and the query as it stood on the request line.
    QString target = QString::fromStdString(request.target);
    if (target.isEmpty())
      target = path;
    QHash<QString, QString> params;
    for (const auto &[name, value] : request.params)
      params.insert(QString::fromStdString(name), QString::fromStdString(value));

    std::unique_lock lock(mutex_);
    targets_.append(target);
    lastParams_ = params;
    // The wait gives up the mutex, so a test can read the log or set a reply while requests are
    // held. The lookup comes after it and sees such a reply.
    released_.wait(lock, [this] { return !hold_; });
    // The full target wins over the bare path: "/a?id=7" is tried first, then "/a".
    auto reply = replies_.constFind(target);
    if (reply == replies_.cend())
      reply = replies_.constFind(path);
    if (reply == replies_.cend()) {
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
  port_ = quint16(StartOnLoopback(*server_, thread_));
  return port_ != 0;
}

void SitePeer::stop() {
  // A held request would keep its handler waiting and the join below with it, so the hold ends
  // first.
  releaseReplies();
  if (thread_.joinable()) {
    server_->stop();
    thread_.join();
  }
}

QString SitePeer::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

void SitePeer::setReply(const QString &target, const Reply &reply) {
  const std::lock_guard lock(mutex_);
  replies_.insert(target, reply);
}

void SitePeer::holdReplies() {
  const std::lock_guard lock(mutex_);
  hold_ = true;
}

void SitePeer::releaseReplies() {
  const std::lock_guard lock(mutex_);
  hold_ = false;
  released_.notify_all();
}

QStringList SitePeer::targets() const {
  const std::lock_guard lock(mutex_);
  return targets_;
}

int SitePeer::requestCount() const {
  const std::lock_guard lock(mutex_);
  return int(targets_.size());
}

QHash<QString, QString> SitePeer::lastParams() const {
  const std::lock_guard lock(mutex_);
  return lastParams_;
}

} // namespace lumio::test
