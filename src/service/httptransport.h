#pragma once

#include "transportoptions.h"

#include "protocol/transport.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <mutex>
#include <vector>

namespace lumio {

struct BodySink;

// The Transport for plain http:// over the system's sockets: HTTP/1.1 with
// the service's User-Agent, no "Expect: 100-continue", bodies by length, in
// chunks or up to the close, and the time-outs and size limits of the
// options. A connection the peer keeps open is kept for the next request to
// the same host and port, from any thread, so a lookup costs no new
// connection. Files are written beside their target and renamed into place
// only when complete. A request made on a QThread whose interruption has
// been requested ends within a quarter of a second, as a failure.
//
// Host names are resolved by the system's resolver, which keeps its own
// time-outs; https, user names in addresses and proxies are left to
// CurlTransport (see ServiceTransport).
class HttpTransport final : public Transport {
public:
  HttpTransport();
  explicit HttpTransport(TransportOptions options);
  ~HttpTransport() override;
  HttpTransport(const HttpTransport &) = delete;
  HttpTransport &operator=(const HttpTransport &) = delete;

  // Whether url is a plain http address this transport can reach.
  static bool canCarry(const QString &url);

  TextReply postForm(const QString &url, const Form &form) override;
  // POST a body of any type (AnkiConnect's JSON) and return the reply.
  TextReply post(const QString &url, const QByteArray &contentType, const QByteArray &body);
  TransferResult postFormToFile(const QString &url, const Form &form, const QString &fileName) override;
  TransferResult getToFile(const QString &url, const QString &fileName) override;

  // Connections kept open for the next request (for tests).
  int idleConnectionCount() const;

private:
  struct Request;
  struct Exchange;

  // Sends the request on a kept or new connection and receives the reply's
  // body into sink; complete tells whether the whole response arrived.
  TransferResult send(const Request &request, BodySink &sink, QByteArray *contentType, bool *complete);
  int takeIdleConnection(const QByteArray &peer);
  void keepIdleConnection(const QByteArray &peer, int fd, std::chrono::milliseconds keepFor);

  struct IdleConnection {
    QByteArray peer; // "host:port"
    int fd = -1;
    std::chrono::steady_clock::time_point until; // not offered after this
  };

  TransportOptions options_;
  mutable std::mutex idleMutex_;
  std::vector<IdleConnection> idle_;
};

} // namespace lumio
