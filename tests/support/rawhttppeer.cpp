/*
 * Speaks HTTP by hand over plain sockets, so a test controls the exact bytes and the way a
 * connection ends. One thread accepts connections and serves them one after another: it reads a
 * request, records it, copies the reply set at that moment and sends it. The mutex guards the
 * reply and the request log, which the test's thread also uses. Waits for input are cut into short
 * polls, so that the stop flag set by the destructor is noticed.
 */
#include "rawhttppeer.h"

#include <QList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace lumio::test {

namespace {

// Bounds how long a quiet socket can delay the destructor's join.
constexpr int PollMs = 20;

sockaddr_in loopback(quint16 port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

quint16 boundPort(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
    throw std::runtime_error("getsockname failed");
  return ntohs(address.sin_port);
}

QByteArray reasonOf(int status) {
  switch (status) {
  case 200: return "OK";
  case 404: return "Not Found";
  case 500: return "Internal Server Error";
  case 503: return "Service Unavailable";
  default: return "Status";
  }
}

} // namespace

RawHttpPeer::RawHttpPeer() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  // Port 0 lets the system choose a free port, which boundPort() then reads back.
  const sockaddr_in address = loopback(0);
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
      ::listen(listenFd_, 16) != 0)
    throw std::runtime_error("the test peer cannot listen on 127.0.0.1");
  port_ = boundPort(listenFd_);
  // Started last, since the thread uses the listening socket at once.
  thread_ = std::thread([this] { serve(); });
}

RawHttpPeer::~RawHttpPeer() {
  stopping_ = true;
  // Joined before the socket is closed, because the thread polls it until it ends.
  thread_.join();
  ::close(listenFd_);
}

void RawHttpPeer::setReply(PeerReply reply) {
  std::lock_guard lock(mutex_);
  reply_ = std::move(reply);
}

QString RawHttpPeer::url(const QString &path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path);
}

std::vector<QByteArray> RawHttpPeer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

quint16 RawHttpPeer::closedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = loopback(0);
  if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
    throw std::runtime_error("cannot bind a socket on 127.0.0.1");
  const quint16 port = boundPort(fd);
  ::close(fd); // bound but never listening: connections are refused
  return port;
}

QByteArray RawHttpPeer::headOf(const QByteArray &request) {
  const qsizetype end = request.indexOf("\r\n\r\n");
  return end < 0 ? request : request.left(end);
}

QByteArray RawHttpPeer::bodyOf(const QByteArray &request) {
  const qsizetype end = request.indexOf("\r\n\r\n");
  return end < 0 ? QByteArray() : request.mid(end + 4);
}

// Compares names without regard to case and keeps repeated headers as separate values in the order
// sent, so a test can detect duplicates.
QList<QByteArray> RawHttpPeer::headerValues(const QByteArray &request, const QByteArray &name) {
  QList<QByteArray> values;
  const QList<QByteArray> lines = headOf(request).split('\n');
  for (qsizetype i = 1; i < lines.size(); ++i) { // after the request line
    const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
      values.append(line.mid(colon + 1).trimmed());
  }
  return values;
}

bool RawHttpPeer::waitReadable(int fd) const {
  pollfd p{fd, POLLIN, 0};
  while (!stopping_) {
    const int n = ::poll(&p, 1, PollMs);
    if (n > 0)
      return true;
    if (n < 0)
      return false;
  }
  return false;
}

void RawHttpPeer::serve() {
  // While one connection is being handled, others wait in the listen queue; a stalled reply
  // therefore holds up later connections.
  while (waitReadable(listenFd_)) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
      continue;
    connections_ += 1;
    // True means the connection stays open for another request.
    while (handle(fd)) {
    }
    ::close(fd);
  }
}

void RawHttpPeer::sendAll(int fd, const char *data, qint64 size) const {
  while (size > 0 && !stopping_) {
    // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE and
    // end the test process. A send may take only part of the data, hence the loop.
    const ssize_t sent = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
    if (sent <= 0)
      return; // the client went away
    data += sent;
    size -= sent;
  }
}

bool RawHttpPeer::handle(int fd) {
  // The request: the head, then as many body bytes as Content-Length says.
  QByteArray request;
  // Stays -1 until the blank line after the head has arrived, as the total size is unknown before
  // that.
  qint64 expected = -1;
  char buffer[65536];
  while (expected < 0 || request.size() < expected) {
    if (!waitReadable(fd))
      return false;
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    // A client that closes early ends the reading, but what it sent so far is still recorded and
    // answered.
    if (n <= 0)
      break;
    request.append(buffer, n);
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    if (expected < 0 && headEnd >= 0) {
      const QList<QByteArray> lengths = headerValues(request, "Content-Length");
      // With a head of 100 bytes and Content-Length 20 the total is 100 + 4 + 20 = 124; without
      // the header the request ends at the blank line.
      expected = headEnd + 4 + (lengths.isEmpty() ? 0 : lengths.first().toLongLong());
    }
  }
  if (request.isEmpty())
    return false; // the client closed a connection it kept
  PeerReply reply;
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    // Copied so that the lock is not held while sending, and a later setReply() does not alter
    // this reply.
    reply = reply_;
  }

  if (reply.kind == PeerReply::Stall) {
    // Wait until the client closes the connection (or the peer stops).
    while (waitReadable(fd) && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
    return false;
  }

  // The full length is announced even when only half the body will follow, which is how the client
  // can notice the cut.
  const qint64 length = reply.generatedBytes >= 0 ? reply.generatedBytes : reply.body.size();
  QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonOf(reply.status) + "\r\n";
  if (!reply.contentType.isEmpty())
    head += "Content-Type: " + reply.contentType + "\r\n";
  if (reply.chunked)
    head += "Transfer-Encoding: chunked\r\n";
  else if (reply.announceLength)
    head += "Content-Length: " + QByteArray::number(length) + "\r\n";
  if (!reply.keepAlive.isEmpty())
    head += "Keep-Alive: " + reply.keepAlive + "\r\n";
  head += reply.keepOpen || !reply.announceClose ? "\r\n" : "Connection: close\r\n\r\n";
  sendAll(fd, head.constData(), head.size());

  if (reply.chunked) {
    // Chunks of growing size, the first with an extension, then a trailer.
    QByteArray chunks;
    qsizetype at = 0;
    // Sizes triple, and the last chunk takes what is left: a body of 10 bytes goes out as 1, 3 and
    // 6.
    for (qsizetype size = 1; at < reply.body.size(); size *= 3) {
      const QByteArray piece = reply.body.mid(at, size);
      chunks +=
          QByteArray::number(piece.size(), 16) + (at == 0 ? ";part=first" : "") + "\r\n" + piece + "\r\n";
      at += piece.size();
    }
    chunks += "0\r\nX-Trailer: yes\r\n\r\n";
    sendAll(fd, chunks.constData(), chunks.size());
  } else if (reply.kind == PeerReply::CloseMidBody) {
    sendAll(fd, reply.body.constData(), reply.body.size() / 2);
  } else if (reply.generatedBytes >= 0) {
    // One block is sent repeatedly, so a huge body never sits in memory whole: 100,000 bytes go
    // out as 65,536 and 34,464.
    const QByteArray chunk(sizeof buffer, 'x');
    for (qint64 left = length; left > 0 && !stopping_; left -= chunk.size())
      sendAll(fd, chunk.constData(), std::min<qint64>(left, chunk.size()));
  } else {
    sendAll(fd, reply.body.constData(), reply.body.size());
  }
  // Only a complete reply can keep the connection; otherwise the sending side is shut down, which
  // marks the end of the body for a client that was given no length.
  if (reply.keepOpen && reply.kind == PeerReply::Complete)
    return true;
  ::shutdown(fd, SHUT_WR);
  return false;
}

} // namespace lumio::test
