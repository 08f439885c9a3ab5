#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace lumio::test {

// How the peer answers every request.
struct PeerReply {
  enum Kind {
    Complete,     // the whole response
    CloseMidBody, // announces the body's length, sends half of it and closes
    Stall,        // reads the request and sends nothing until the client gives up
  };
  Kind kind = Complete;
  int status = 200;
  QByteArray contentType = "application/json"; // empty: no Content-Type header
  QByteArray body{};
  qint64 generatedBytes = -1; // when >= 0, the body is that many "x", made while sending
  bool announceLength = true; // false: no Content-Length, the body ends when the peer closes
  bool chunked = false;       // the body in chunks (Transfer-Encoding: chunked)
  bool keepOpen = false;      // no "Connection: close": the connection serves the next request
  bool announceClose = true;  // false: closes without saying so first (as on a keep-alive time-out)
  QByteArray keepAlive{};     // the value of a Keep-Alive header ("timeout=2, max=100"); none when empty
};

// An HTTP/1.1 peer on 127.0.0.1 over plain sockets that records every
// request's raw bytes (request line, headers and body as they arrived) and
// answers with a canned reply, or misbehaves on purpose. One connection at a
// time, on a thread of its own; each connection serves one request unless
// the reply keeps it open.
class RawHttpPeer {
public:
  RawHttpPeer();
  ~RawHttpPeer();
  RawHttpPeer(const RawHttpPeer &) = delete;
  RawHttpPeer &operator=(const RawHttpPeer &) = delete;

  void setReply(PeerReply reply);
  quint16 port() const { return port_; }
  QString url(const QString &path = QStringLiteral("/lumio/json.php")) const;
  std::vector<QByteArray> requests() const;
  int connectionCount() const { return connections_; }

  // A port on 127.0.0.1 on which nothing listens.
  static quint16 closedPort();

  // The parts of a recorded request.
  static QByteArray headOf(const QByteArray &request); // up to the empty line, without it
  static QByteArray bodyOf(const QByteArray &request);
  // The values of every header of that name (case-insensitive), in order.
  static QList<QByteArray> headerValues(const QByteArray &request, const QByteArray &name);

private:
  void serve();
  bool handle(int fd);             // one request; true when the connection serves another
  bool waitReadable(int fd) const; // false when the peer stops or the wait fails
  void sendAll(int fd, const char *data, qint64 size) const;

  int listenFd_ = -1;
  quint16 port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> connections_{0};
  mutable std::mutex mutex_;
  PeerReply reply_;
  std::vector<QByteArray> requests_;
  std::thread thread_;
};

} // namespace lumio::test
