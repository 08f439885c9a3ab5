#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace lumio::test {

// A stand-in of the service's term search on 127.0.0.1: records every form
// posted to /lumio/json.php and answers each with the same reply, which the
// test sets (a status, a content type and a body).
class SearchServer {
public:
  struct Part {
    QString value;
    QString contentType; // of the part, empty for a plain field
  };
  using Fields = QMap<QString, Part>;

  SearchServer();
  ~SearchServer();
  SearchServer(const SearchServer &) = delete;
  SearchServer &operator=(const SearchServer &) = delete;

  bool start(); // on a free port of 127.0.0.1
  void stop();
  QString url() const;

  void setReply(const QByteArray &body, int status = 200,
                const QByteArray &contentType = "application/json; charset=utf-8");
  // The reply {"result":"ok","count":N,"word":[terms]}.
  static QByteArray termsReply(const QStringList &terms);
  // The reply of count terms "term1" ... "termN".
  static QByteArray termsReply(int count);

  std::vector<Fields> requests() const;

private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  QByteArray body_;
  int status_ = 200;
  QByteArray contentType_;
  std::vector<Fields> requests_;
};

} // namespace lumio::test
