#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace lumio::test {

// A web site on 127.0.0.1 for downloads: answers GET requests with a reply
// set for the request's path and query, 404 otherwise, and records every
// request target as it arrived (still percent-encoded) and its decoded query
// parameters.
class SitePeer {
public:
  struct Reply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/octet-stream";
  };

  SitePeer();
  ~SitePeer();
  SitePeer(const SitePeer &) = delete;
  SitePeer &operator=(const SitePeer &) = delete;

  bool start();        // on a free port of 127.0.0.1
  void stop();         // later requests find a closed port
  QString url() const; // "http://127.0.0.1:<port>", without a trailing "/"

  // The reply to a path with its query exactly as requested, for example
  // "/images/picture/?id=7"; a path alone answers every query of it that
  // has no reply of its own.
  void setReply(const QString &target, const Reply &reply);

  // While held, requests wait unanswered until releaseReplies().
  void holdReplies();
  void releaseReplies();

  QStringList targets() const; // every request, in order
  int requestCount() const;
  // The decoded query parameters of the last request.
  QHash<QString, QString> lastParams() const;

private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  quint16 port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool hold_ = false;
  QHash<QString, Reply> replies_;
  QStringList targets_;
  QHash<QString, QString> lastParams_;
};

} // namespace lumio::test
