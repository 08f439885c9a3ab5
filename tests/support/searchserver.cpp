/*
 * Answers posted forms over HTTP from a thread other than the test's. The handler turns each form
 * into a map of parts, stores it and sends the reply set last, while the test changes that reply
 * or copies the stored forms. Both sides take the same mutex, so a request sees one whole reply.
 * The port in the URL is filled in by starting the server, so that comes first.
 */
#include "searchserver.h"

#include "loopbackserver.h"

#include <QStringList>

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace lumio::test {

SearchServer::SearchServer() : server_(std::make_unique<httplib::Server>()) {
  server_->Post("/lumio/json.php", [this](const httplib::Request &request, httplib::Response &response) {
    // A name posted twice keeps its last part, since inserting into the map replaces the earlier
    // value.
    Fields fields;
    for (const auto &[name, file] : request.files)
      fields.insert(QString::fromStdString(name),
                    {QString::fromStdString(file.content), QString::fromStdString(file.content_type)});
    const std::lock_guard lock(mutex_);
    requests_.push_back(fields);
    response.status = status_;
    response.set_content(body_.constData(), size_t(body_.size()), contentType_.constData());
  });
}

SearchServer::~SearchServer() { stop(); }

bool SearchServer::start() {
  port_ = StartOnLoopback(*server_, thread_);
  return port_ > 0;
}

void SearchServer::stop() {
  // Before a start and after an earlier stop there is no thread to join, so the destructor can
  // stop again without effect.
  if (thread_.joinable()) {
    server_->stop();
    thread_.join();
  }
}

QString SearchServer::url() const { return QStringLiteral("http://127.0.0.1:%1/lumio/json.php").arg(port_); }

void SearchServer::setReply(const QByteArray &body, int status, const QByteArray &contentType) {
  const std::lock_guard lock(mutex_);
  body_ = body;
  status_ = status;
  contentType_ = contentType;
}

QByteArray SearchServer::termsReply(int count) {
  QStringList terms;
  for (int i = 1; i <= count; ++i)
    terms.append(QStringLiteral("term%1").arg(i));
  return termsReply(terms);
}

QByteArray SearchServer::termsReply(const QStringList &terms) {
  nlohmann::json words = nlohmann::json::array();
  for (const QString &term : terms)
    words.push_back(term.toStdString());
  const nlohmann::json reply{{"result", "ok"}, {"count", terms.size()}, {"word", words}};
  return QByteArray::fromStdString(reply.dump());
}

std::vector<SearchServer::Fields> SearchServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

} // namespace lumio::test
