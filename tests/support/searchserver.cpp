#include "searchserver.h"

#include "loopbackserver.h"

#include <QStringList>

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace lumio::test {

SearchServer::SearchServer() : fServer(std::make_unique<httplib::Server>()) {
  fServer->Post("/lumio/json.php", [this](const httplib::Request &request, httplib::Response &response) {
    Fields fields;
    for (const auto &[name, file] : request.files)
      fields.insert(QString::fromStdString(name),
                    {QString::fromStdString(file.content), QString::fromStdString(file.content_type)});
    const std::lock_guard lock(fMutex);
    fRequests.push_back(fields);
    response.status = fStatus;
    response.set_content(fBody.constData(), size_t(fBody.size()), fContentType.constData());
  });
}

SearchServer::~SearchServer() { stop(); }

bool SearchServer::start() {
  fPort = StartOnLoopback(*fServer, fThread);
  return fPort > 0;
}

void SearchServer::stop() {
  if (fThread.joinable()) {
    fServer->stop();
    fThread.join();
  }
}

QString SearchServer::url() const { return QStringLiteral("http://127.0.0.1:%1/lumio/json.php").arg(fPort); }

void SearchServer::setReply(const QByteArray &body, int status, const QByteArray &contentType) {
  const std::lock_guard lock(fMutex);
  fBody = body;
  fStatus = status;
  fContentType = contentType;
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
  const std::lock_guard lock(fMutex);
  return fRequests;
}

} // namespace lumio::test
