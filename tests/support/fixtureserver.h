#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace lumio::test {

// A stand-in of the dictionary service on 127.0.0.1 for the client's tests:
// answers "equal" and "search" posts with fixture replies, records every
// request, and fails on purpose when told. Stopping it makes later requests
// find a closed port.
class FixtureServer {
public:
  enum class Failure {
    None,
    ServerError, // HTTP 500 with a short text
    EmptyReply,  // HTTP 200 with no body
    HtmlPage,    // HTTP 200 with an HTML error page
  };

  struct Request {
    QString action;
    QString user;
    QString passmd5;
    QString lang;
    QString word; // "word", or "wid" for "search"
  };

  FixtureServer();
  ~FixtureServer();
  FixtureServer(const FixtureServer &) = delete;
  FixtureServer &operator=(const FixtureServer &) = delete;

  bool start(); // on a free port of 127.0.0.1
  void stop();
  quint16 port() const { return port_; }
  QString url() const; // the endpoint, ".../lumio/json.php"

  // The reply to "equal" for a word exactly as sent (or to "search" for a
  // "wid"), in a language. Other words get a reply without entries.
  void setReply(const QString &lang, const QString &word, const QByteArray &body);
  // The same with the content of a file.
  void setReplyFile(const QString &lang, const QString &word, const QString &path);
  void setFailure(Failure failure);

  // While held, requests wait unanswered until releaseReplies().
  void holdReplies();
  void releaseReplies();
  // Waits until count requests are held (false after timeoutMs).
  bool waitForHeld(int count, int timeoutMs = 20000);

  std::vector<Request> requests() const;
  int requestCount() const;
  int requestCount(const QString &action, const QString &word) const;

  // The reply of a word without entries.
  static QByteArray noEntriesReply();

private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  quint16 port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  QHash<QString, QByteArray> replies_; // by lang + "/" + word
  Failure failure_ = Failure::None;
  bool hold_ = false;
  int held_ = 0;
  std::vector<Request> requests_;
};

} // namespace lumio::test
