/*
 * Turns the bytes of an HTTP/1.x connection into a status, a content type and a body handed to a
 * sink. readResponse drives the rest: it reads the head, chooses how the body is framed, and
 * decides last whether the connection can carry another request. The reading methods share
 * pending: receive() appends to it and they consume from its front only what belongs to them, so
 * bytes of the next part wait there. A false return means the response failed, with the reason in
 * error.
 */
#include "httpresponse.h"

#include "replybody.h"

#include <QList>

#include <algorithm>

namespace lumio {

// A response head: the status line and the headers the reader acts on.
struct ResponseHead {
  int minorVersion = 1;
  int status = 0;
  qint64 contentLength = -1; // -1: none given
  bool chunked = false;
  bool close = false;
  QByteArray contentType;
  int keepAliveSeconds = -1; // -1: none given
};

namespace {

// Parses the head in bytes (without its empty line); false when it is no
// HTTP response head.
bool parseHead(const QByteArray &bytes, ResponseHead &head) {
  const QList<QByteArray> lines = bytes.split('\n');
  const QByteArray statusLine = lines.value(0).trimmed();
  // The shortest line accepted has the form "HTTP/1.1 200", 12 characters: the minor version at
  // index 7, a blank at 8, the status at 9 to 11. The size is tested before these positions are
  // read.
  if (!statusLine.startsWith("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' ')
    return false;
  head.minorVersion = statusLine[7] - '0';
  bool ok = false;
  head.status = statusLine.mid(9, 3).toInt(&ok);
  if (!ok || head.status < 100 || head.status > 999)
    return false;
  // HTTP/1.0 closes after its response unless a Connection header below says keep-alive; HTTP/1.1
  // stays open unless one says close.
  head.close = head.minorVersion < 1;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray line = lines[i].trimmed();
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
      continue;
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length") {
      const qint64 length = value.toLongLong(&ok);
      if (!ok || length < 0 || (head.contentLength >= 0 && head.contentLength != length))
        return false; // unreadable or contradicting lengths: the body cannot be framed
      head.contentLength = length;
    } else if (name == "transfer-encoding") {
      // The last coding decides, since it is the one that frames the body: "gzip, chunked" counts
      // as chunked.
      head.chunked = value.toLower().split(',').last().trimmed() == "chunked";
    } else if (name == "connection") {
      const QByteArray tokens = value.toLower();
      if (tokens.contains("close"))
        head.close = true;
      else if (tokens.contains("keep-alive"))
        head.close = false;
    } else if (name == "content-type") {
      head.contentType = value;
    } else if (name == "keep-alive") {
      for (const QByteArray &parameter : value.split(',')) {
        const QByteArray item = parameter.trimmed().toLower();
        if (!item.startsWith("timeout="))
          continue;
        const int seconds = item.mid(8).toInt(&ok);
        if (ok && seconds >= 0)
          head.keepAliveSeconds = seconds;
      }
    }
  }
  return true;
}

} // namespace

bool HttpResponseReader::closedEarly() {
  error = QStringLiteral("the connection closed before the whole reply arrived");
  return false;
}

// Reads until pending holds a line; false at the peer's close or a failure.
bool HttpResponseReader::receiveLine(QByteArray &line) {
  for (;;) {
    // The line ends at "\n" and trimming drops the "\r" before it, so a lone CRLF comes back as an
    // empty line.
    if (const qsizetype end = pending.indexOf('\n'); end >= 0) {
      line = pending.left(end).trimmed();
      pending.remove(0, end + 1);
      return true;
    }
    if (pending.size() > MaxHeadBytes) {
      error = QStringLiteral("the reply's head is too long");
      return false;
    }
    const qint64 count = receive();
    if (count <= 0)
      return count == 0 ? closedEarly() : false;
  }
}

bool HttpResponseReader::receiveHead(ResponseHead &head) {
  for (;;) {
    qsizetype end = -1;
    while ((end = pending.indexOf("\r\n\r\n")) < 0) {
      if (pending.size() > MaxHeadBytes) {
        error = QStringLiteral("the reply's head is too long");
        return false;
      }
      const qint64 count = receive();
      if (count < 0)
        return false;
      if (count == 0) {
        if (error.isEmpty())
          error = QStringLiteral("the connection closed before a reply arrived");
        return false;
      }
    }
    // Each pass starts from a fresh head, so a length or Connection header of an interim response
    // does not carry over to the final one.
    head = ResponseHead{};
    if (!parseHead(pending.left(end), head)) {
      error = QStringLiteral("the reply is no HTTP response");
      return false;
    }
    pending.remove(0, end + 4);
    if (head.status >= 200)
      return true;
    // An interim response (100 Continue and the like): the real one follows.
  }
}

// Hands over up to count bytes of pending to the sink.
bool HttpResponseReader::deliver(BodySink &sink, qsizetype count) {
  const bool taken = sink.append(pending.constData(), count);
  // The bytes leave pending even when the sink refuses them: the callers give up then and do not
  // need them again.
  pending.remove(0, count);
  if (!taken)
    error = sink.failure();
  return taken;
}

// Moves exactly length bytes to the sink, starting with what pending already holds. With a length
// of 10 and 4 bytes pending, 4 are delivered and 6 remain before the first receive(). Bytes past
// the length stay in pending, and a length of 0 succeeds without reading.
bool HttpResponseReader::receiveLength(BodySink &sink, qint64 length) {
  qint64 remaining = length;
  for (;;) {
    const qsizetype now = qsizetype(std::min<qint64>(remaining, pending.size()));
    if (now > 0 && !deliver(sink, now))
      return false;
    remaining -= now;
    if (remaining == 0)
      return true;
    const qint64 count = receive();
    if (count <= 0)
      return count == 0 && error.isEmpty() ? closedEarly() : false;
  }
}

bool HttpResponseReader::receiveChunks(BodySink &sink) {
  for (;;) {
    QByteArray line;
    if (!receiveLine(line))
      return false;
    const qsizetype extension = line.indexOf(';');
    bool ok = false;
    // The size is hexadecimal and an extension may follow it: "1a;x=y" announces 26 bytes.
    const qint64 size = (extension < 0 ? line : line.left(extension)).trimmed().toLongLong(&ok, 16);
    if (!ok || size < 0) {
      error = QStringLiteral("the reply's chunks are unreadable");
      return false;
    }
    if (size == 0) {
      do { // the trailer, up to its empty line
        if (!receiveLine(line))
          return false;
      } while (!line.isEmpty());
      return true;
    }
    // The line read after the data is the line break that closes the chunk, so it must be empty;
    // otherwise size and data disagree.
    if (!receiveLength(sink, size) || !receiveLine(line))
      return false;
    if (!line.isEmpty()) {
      error = QStringLiteral("the reply's chunks are unreadable");
      return false;
    }
  }
}

bool HttpResponseReader::receiveToClose(BodySink &sink) {
  for (;;) {
    if (!pending.isEmpty() && !deliver(sink, pending.size()))
      return false;
    const qint64 count = receive();
    // Here the peer's close is the end of the body, so a count of 0 is a success, unlike in
    // receiveLength.
    if (count == 0)
      return error.isEmpty();
    if (count < 0)
      return false;
  }
}

// The response to the request already sent: its body into the sink.
bool HttpResponseReader::readResponse(BodySink &sink) {
  ResponseHead head;
  if (!receiveHead(head))
    return false;
  // Set before the body is read, so the caller learns the status even when the body breaks off.
  status = head.status;
  contentType = head.contentType;
  bool complete = false;
  // These statuses carry no body, whatever their headers announce; waiting for one would only
  // stall.
  if (head.status == 204 || head.status == 304) {
    complete = true;
  } else if (head.chunked) {
    complete = receiveChunks(sink);
  } else if (head.contentLength >= 0) {
    if (sink.received + head.contentLength > sink.limit) {
      sink.tooLarge = true; // announced too large: not a byte of it is read
      error = sink.failure();
      return false;
    }
    complete = receiveLength(sink, head.contentLength);
  } else {
    head.close = true;
    complete = receiveToClose(sink);
  }
  // Bytes left in pending belong to no request, so a connection that delivered them is not offered
  // again.
  reusable = complete && !head.close && pending.isEmpty();
  // "timeout=2" gives 2000 - 500 = 1500 ms, "timeout=5" gives 4500 and is capped at 4000, and
  // "timeout=0" gives -500, which the test below turns into not reusable.
  if (head.keepAliveSeconds >= 0) // counted in 64 bits: any int of seconds fits
    keepFor = std::min<std::chrono::milliseconds>(IdleLimit,
                                                  std::chrono::seconds(head.keepAliveSeconds) - IdleMargin);
  reusable = reusable && keepFor.count() > 0;
  return complete;
}

} // namespace lumio
