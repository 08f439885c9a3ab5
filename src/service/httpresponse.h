#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace lumio {

struct BodySink;
struct ResponseHead;

// Reads one HTTP/1.x response as its bytes arrive: the head (interim 1xx
// responses skipped), then the body by its length, in chunks or up to the
// close, into a sink; and whether the connection can carry another request.
// Where the bytes come from is receive()'s: a socket in the transport, a
// buffer in the fuzz target.
class HttpResponseReader {
public:
  // Servers close idle connections after some seconds (5 is common); one
  // kept longer than this, or than the server's "Keep-Alive: timeout=N"
  // less a margin, is not offered again.
  static constexpr std::chrono::milliseconds IdleLimit{4000};
  static constexpr std::chrono::milliseconds IdleMargin{500};
  static constexpr qsizetype MaxHeadBytes = 64 * 1024;

  virtual ~HttpResponseReader() = default;

  // The response: its body into the sink; false when it did not arrive
  // whole (error says why).
  bool readResponse(BodySink &sink);

  QByteArray pending; // received and not yet consumed
  int status = -1;
  QByteArray contentType;
  bool reusable = false; // the whole response arrived and the peer keeps the connection
  // How long the peer keeps the connection open while idle.
  std::chrono::milliseconds keepFor = IdleLimit;
  QString error;

protected:
  // Appends what arrives next to pending: the count, 0 when the peer
  // closed, -1 on failure (with error set).
  virtual qint64 receive() = 0;

private:
  bool closedEarly();
  bool receiveLine(QByteArray &line);
  bool receiveHead(ResponseHead &head);
  bool deliver(BodySink &sink, qsizetype count);
  bool receiveLength(BodySink &sink, qint64 length);
  bool receiveChunks(BodySink &sink);
  bool receiveToClose(BodySink &sink);
};

} // namespace lumio
