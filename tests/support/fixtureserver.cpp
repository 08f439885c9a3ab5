/*
 * Answers form posts from a table of canned replies over a real HTTP server on the loopback
 * interface. The post handler runs on the server's threads while the test calls the other methods,
 * so the table, request log, failure mode and hold state are shared under one mutex. One condition
 * variable serves both directions: it tells the test that a request came in, and tells waiting
 * handlers that they may answer.
 */
#include "fixtureserver.h"

#include "loopbackserver.h"

#include <QFile>

#include <httplib.h>

#include <chrono>

namespace lumio::test {

namespace {

// A part missing from the multipart form gives a null string, so an incomplete request is still
// recorded.
QString field(const httplib::Request &request, const char *name) {
  return request.has_file(name) ? QString::fromStdString(request.get_file_value(name).content) : QString();
}

QString replyKey(const QString &lang, const QString &word) { return lang + u'/' + word; }

} // namespace

FixtureServer::FixtureServer() : server_(std::make_unique<httplib::Server>()) {
  server_->Post("/lumio/json.php", [this](const httplib::Request &request, httplib::Response &response) {
    // A "wid" wins over "word" when the form has both: wid 12 in language "de" looks up the key
    // "de/12".
    Request r{field(request, "action"), field(request, "user"), field(request, "passmd5"),
              field(request, "lang"),
              request.has_file("wid") ? field(request, "wid") : field(request, "word")};
    std::unique_lock lock(mutex_);
    // Logged before the wait, so the test can inspect a request that is still unanswered.
    requests_.push_back(r);
    ++held_;
    changed_.notify_all();
    // Waiting gives up the mutex, so more requests can arrive and be counted meanwhile. The
    // failure and the reply are read afterwards, so changes made during a hold apply to the held
    // requests.
    changed_.wait(lock, [this] { return !hold_; });
    --held_;
    switch (failure_) {
    case Failure::ServerError:
      response.status = 500;
      response.set_content("Internal Server Error", "text/plain");
      return;
    case Failure::EmptyReply: response.status = 200; return;
    case Failure::HtmlPage:
      response.set_content("<!DOCTYPE html><html><body><h1>Service unavailable</h1></body></html>",
                           "text/html");
      return;
    case Failure::None: break;
    }
    const auto reply = replies_.constFind(replyKey(r.lang, r.word));
    const QByteArray body = reply != replies_.cend() ? *reply : noEntriesReply();
    response.set_content(body.constData(), size_t(body.size()), "application/json");
  });
}

FixtureServer::~FixtureServer() { stop(); }

bool FixtureServer::start() {
  port_ = quint16(StartOnLoopback(*server_, thread_));
  return port_ != 0;
}

void FixtureServer::stop() {
  // Must come before the join: a handler still waiting on the hold would keep the server thread
  // from ending.
  releaseReplies();
  // False when the server never started or was already stopped, so the destructor may follow an
  // explicit stop().
  if (thread_.joinable()) {
    server_->stop();
    thread_.join();
  }
}

QString FixtureServer::url() const { return QStringLiteral("http://127.0.0.1:%1/lumio/json.php").arg(port_); }

void FixtureServer::setReply(const QString &lang, const QString &word, const QByteArray &body) {
  const std::lock_guard lock(mutex_);
  replies_.insert(replyKey(lang, word), body);
}

void FixtureServer::setReplyFile(const QString &lang, const QString &word, const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    qFatal("missing fixture reply %s", qPrintable(path));
  setReply(lang, word, file.readAll());
}

void FixtureServer::setFailure(Failure failure) {
  const std::lock_guard lock(mutex_);
  failure_ = failure;
}

void FixtureServer::holdReplies() {
  const std::lock_guard lock(mutex_);
  hold_ = true;
}

void FixtureServer::releaseReplies() {
  const std::lock_guard lock(mutex_);
  hold_ = false;
  changed_.notify_all();
}

bool FixtureServer::waitForHeld(int count, int timeoutMs) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return held_ >= count; });
}

std::vector<FixtureServer::Request> FixtureServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

int FixtureServer::requestCount() const {
  const std::lock_guard lock(mutex_);
  return int(requests_.size());
}

int FixtureServer::requestCount(const QString &action, const QString &word) const {
  const std::lock_guard lock(mutex_);
  return int(std::count_if(requests_.begin(), requests_.end(),
                           [&](const Request &r) { return r.action == action && r.word == word; }));
}

QByteArray FixtureServer::noEntriesReply() {
  return R"({"result":"ok","previous":"","next":"","count":0,"start":0,"starts":[],"words":[]})";
}

} // namespace lumio::test
