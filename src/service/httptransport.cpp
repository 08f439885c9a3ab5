/*
 * Carries plain http requests over its own non-blocking sockets. The public calls parse the
 * address and pass a Request to send(), which writes it through an Exchange and lets the inherited
 * response reader fill the sink. A socket belongs either to one Exchange, which closes it when it
 * ends, or to the list idle_, which the threads share under idleMutex_; send() moves it between
 * the two. Waits go through waitFor, which watches the deadline and the thread's interruption
 * request together.
 */
#include "httptransport.h"

#include "httpresponse.h"
#include "replybody.h"

#include "protocol/multipart.h"

#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumio {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait looks whether its thread was asked to stop.
constexpr auto PollSlice = std::chrono::milliseconds(250);
// Counted per host and port: keeping a fifth connection to a peer closes the one kept longest.
constexpr size_t MaxIdlePerPeer = 4;

// The parts of an http:// address this transport needs.
struct Address {
  QByteArray host;      // without brackets
  QByteArray port;      // digits
  QByteArray authority; // as written: the Host header
  QByteArray target;    // path and query, "/" at least
  QByteArray peer() const { return host + ':' + port; }
};

// Splits an http address, or returns nothing for one this transport does not carry. After the
// scheme, "h:8080?q=1#top" gives host "h", port "8080", authority "h:8080" and target "/?q=1": the
// fragment is dropped, as it is not sent to a server, and the missing "/" is added.
std::optional<Address> parseAddress(const QByteArray &url) {
  constexpr qsizetype SchemeSize = 7; // "http://"
  if (url.size() <= SchemeSize || url.left(SchemeSize).toLower() != "http://")
    return std::nullopt;
  // The authority and target are copied unchanged into the request's head, where a blank or a line
  // break would end the field early.
  if (std::any_of(url.begin(), url.end(), [](char c) { return uchar(c) <= ' ' || uchar(c) >= 0x7f; }))
    return std::nullopt; // left to the full client, which says what is wrong with it
  const QByteArray rest = url.mid(SchemeSize);
  // The authority ends at whichever of the three characters comes first, or at the end of the text
  // when there is none.
  qsizetype end = rest.size();
  for (const char c : {'/', '?', '#'})
    if (const qsizetype at = rest.indexOf(c); at >= 0)
      end = std::min(end, at);
  Address address;
  address.authority = rest.left(end);
  address.target = rest.mid(end);
  if (const qsizetype hash = address.target.indexOf('#'); hash >= 0)
    address.target.truncate(hash);
  if (!address.target.startsWith('/'))
    address.target.prepend('/');
  // User information before an "@" is refused, since send() writes no header that could carry it.
  if (address.authority.isEmpty() || address.authority.contains('@'))
    return std::nullopt;

  QByteArray portText;
  // The colons inside brackets are part of the host, so the port is looked for only after the
  // closing bracket.
  if (address.authority.startsWith('[')) {
    const qsizetype close = address.authority.indexOf(']');
    if (close < 0)
      return std::nullopt;
    address.host = address.authority.mid(1, close - 1);
    const QByteArray after = address.authority.mid(close + 1);
    if (!after.isEmpty() && !after.startsWith(':'))
      return std::nullopt;
    portText = after.mid(1);
  } else {
    const qsizetype colon = address.authority.lastIndexOf(':');
    address.host = colon < 0 ? address.authority : address.authority.left(colon);
    portText = colon < 0 ? QByteArray() : address.authority.mid(colon + 1);
  }
  if (address.host.isEmpty())
    return std::nullopt;
  // Also reached for an address that ends in a bare colon, such as "h:".
  if (portText.isEmpty())
    portText = "80";
  bool ok = false;
  const uint port = portText.toUInt(&ok);
  if (!ok || port == 0 || port > 65535)
    return std::nullopt;
  // Written anew from the number, so "0080" and "80" give the same peer() and share idle
  // connections.
  address.port = QByteArray::number(port);
  return address;
}

// Asks about the calling thread, so a request has to be interrupted through the QThread it runs
// on.
bool cancelled() { return QThread::currentThread()->isInterruptionRequested(); }

enum class Wait { Ready, TimedOut, Cancelled, Failed };

// Waits until fd is ready for events, the deadline passes or the thread is
// asked to stop.
Wait waitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    if (cancelled())
      return Wait::Cancelled;
    const auto now = Clock::now();
    if (now >= deadline)
      return Wait::TimedOut;
    // Rounded up, because a remainder such as 0.4 ms would otherwise become a poll of 0 ms and the
    // loop would spin until the deadline. With 600 ms left the waits are 250, 250 and about 100
    // ms, with a look at the interruption request before each.
    const auto slice = std::min(std::chrono::ceil<std::chrono::milliseconds>(deadline - now),
                                std::chrono::milliseconds(PollSlice));
    pollfd watched{fd, events, 0};
    const int ready = ::poll(&watched, 1, int(slice.count()));
    if (ready > 0)
      return Wait::Ready; // an error or hang-up shows in the read or write that follows
    // errno is left as poll set it; waitFailed turns it into the message.
    if (ready < 0 && errno != EINTR)
      return Wait::Failed;
  }
}

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

} // namespace

struct HttpTransport::Request {
  Address address;
  bool post = false;
  QByteArray body;
  // With the multipart boundary that body was encoded with; send() uses it only for a POST.
  QByteArray contentType;
};

// One request and its response on one connection.
struct HttpTransport::Exchange final : HttpResponseReader {
  // A reference: the options must outlive the exchange. send() passes the transport's own.
  const TransportOptions &options;
  int fd = -1;
  // Start of the stall time-out, moved on whenever bytes are sent or received. The time-out
  // therefore limits silence, not the length of a whole transfer.
  Clock::time_point lastMove = Clock::now();
  bool responded = false; // a byte of the response arrived
  // send() reads this to tell a stale kept connection, worth a second attempt, from a failure to
  // report.
  bool peerGone = false;  // the connection was found closed before any response

  explicit Exchange(const TransportOptions &transportOptions) : options(transportOptions) {}
  // The exchange owns fd; whoever wants the socket to outlive it must set fd to -1 first.
  ~Exchange() override {
    if (fd >= 0)
      ::close(fd);
  }

  bool connectTo(const Address &address) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo *found = nullptr;
    if (const int code = ::getaddrinfo(address.host.constData(), address.port.constData(), &hints, &found)) {
      error = QStringLiteral("cannot find the host %1: %2")
                  .arg(QString::fromLatin1(address.host), QString::fromLocal8Bit(::gai_strerror(code)));
      return false;
    }
    // One deadline for all the candidates together, counted from the end of the name lookup. A
    // candidate that fails outright lets the next one try, while a time-out or a cancellation ends
    // the whole attempt.
    const auto deadline = Clock::now() + options.connectTimeout;
    int lastError = ECONNREFUSED;
    for (addrinfo *candidate = found; candidate && fd < 0; candidate = candidate->ai_next) {
      const int socket =
          ::socket(candidate->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, candidate->ai_protocol);
      if (socket < 0) {
        lastError = errno;
        continue;
      }
      int result = ::connect(socket, candidate->ai_addr, candidate->ai_addrlen);
      // A non-blocking connect usually reports EINPROGRESS, and the socket becomes writable once
      // the attempt is decided, for good or ill.
      if (result != 0 && errno == EINPROGRESS) {
        const Wait wait = waitFor(socket, POLLOUT, deadline);
        if (wait != Wait::Ready) {
          ::close(socket);
          ::freeaddrinfo(found);
          if (wait == Wait::Cancelled)
            error = QStringLiteral("the transfer was cancelled");
          else
            error = QStringLiteral("cannot connect to %1 port %2 within %3 s")
                        .arg(QString::fromLatin1(address.host), QString::fromLatin1(address.port))
                        .arg(double(options.connectTimeout.count()) / 1000);
          return false;
        }
        // Writable does not mean connected: SO_ERROR holds the real outcome, 0 for success. It is
        // copied to errno so that the failure branch below finds its reason there, as after an
        // immediate failure of connect.
        socklen_t size = sizeof result;
        if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &result, &size) != 0)
          result = errno;
        errno = result;
      }
      if (result == 0) {
        // Setting fd also ends the loop, whose condition asks for fd < 0.
        fd = socket;
      } else {
        lastError = errno;
        ::close(socket);
      }
    }
    ::freeaddrinfo(found);
    if (fd < 0) {
      error = QStringLiteral("cannot connect to %1 port %2: %3")
                  .arg(QString::fromLatin1(address.host), QString::fromLatin1(address.port),
                       systemError(lastError));
      return false;
    }
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on); // a request is one write; send it now
    return true;
  }

  // Ends the exchange for a wait that did not become ready.
  bool waitFailed(Wait wait) {
    // Returns false in every case, so that sendAll can return its result directly. For
    // Wait::Failed it has to run before another call changes errno.
    if (wait == Wait::Cancelled)
      error = QStringLiteral("the transfer was cancelled");
    else if (wait == Wait::TimedOut)
      error = QStringLiteral("no data arrived for %1 s").arg(double(options.stallTimeout.count()) / 1000);
    else
      error = systemError(errno);
    return false;
  }

  // send() may take only part of the bytes, so sent marks where to go on. Waiting starts only when
  // the socket's buffer is full.
  bool sendAll(const QByteArray &bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
      // While the socket keeps taking bytes the loop does not reach waitFor, so the interruption
      // request is looked at here too.
      if (cancelled())
        return waitFailed(Wait::Cancelled);
      // MSG_NOSIGNAL makes a closed peer show as EPIPE; without it the SIGPIPE signal would by
      // default end the process.
      const ssize_t written = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
      if (written > 0) {
        sent += written;
        lastMove = Clock::now();
      } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        if (const Wait wait = waitFor(fd, POLLOUT, lastMove + options.stallTimeout); wait != Wait::Ready)
          return waitFailed(wait);
      } else if (written < 0 && errno != EINTR) {
        peerGone = errno == EPIPE || errno == ECONNRESET;
        error = QStringLiteral("the connection failed while sending: %1").arg(systemError(errno));
        return false;
      }
    }
    return true;
  }

  // Reads what has arrived on the socket into pending, waiting for it.
  qint64 receive() override {
    char buffer[64 * 1024];
    // Reads first and waits only when nothing is there, so data that has already arrived costs no
    // poll.
    for (;;) {
      const ssize_t count = ::recv(fd, buffer, sizeof buffer, 0);
      if (count > 0) {
        pending.append(buffer, count);
        responded = true;
        lastMove = Clock::now();
        return count;
      }
      if (count == 0) {
        // A close before the first byte marks a stale connection; after it, a 0 is an ordinary end
        // that the reader judges by the body's framing.
        peerGone = !responded;
        return 0;
      }
      if (errno == EINTR)
        continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        if (const Wait wait = waitFor(fd, POLLIN, lastMove + options.stallTimeout); wait != Wait::Ready) {
          waitFailed(wait);
          return -1;
        }
        continue;
      }
      peerGone = !responded && errno == ECONNRESET;
      error = QStringLiteral("the connection failed: %1").arg(systemError(errno));
      return -1;
    }
  }
};

HttpTransport::HttpTransport() : HttpTransport(TransportOptions{}) {}

// A missing boundary function is replaced here, so the posting calls can use it without a test.
HttpTransport::HttpTransport(TransportOptions options) : options_(std::move(options)) {
  if (!options_.boundary)
    options_.boundary = newBoundary;
}

// Takes no lock: no request may still be running on another thread when the transport is
// destroyed.
HttpTransport::~HttpTransport() {
  for (const IdleConnection &connection : idle_)
    ::close(connection.fd);
}

// Uses the same parser as the requests, so an address accepted here is not refused by them as "not
// an http address".
bool HttpTransport::canCarry(const QString &url) { return parseAddress(url.toUtf8()).has_value(); }

int HttpTransport::idleConnectionCount() const {
  const std::lock_guard lock(idleMutex_);
  return int(idle_.size());
}

// Returns a usable kept socket for the peer, which the caller then owns, or -1. The search runs
// from the back, so the connection kept last is tried first; expired or closed ones met on the way
// are closed and dropped.
int HttpTransport::takeIdleConnection(const QByteArray &peer) {
  const std::lock_guard lock(idleMutex_);
  const auto now = Clock::now();
  while (true) {
    const auto found = std::find_if(idle_.rbegin(), idle_.rend(), [&peer](const IdleConnection &connection) {
      return connection.peer == peer;
    });
    if (found == idle_.rend())
      return -1;
    // Copied before the erase, which invalidates found. A reverse iterator's base() points one
    // element further on, hence std::next to erase the element itself.
    const IdleConnection connection = *found;
    idle_.erase(std::next(found).base());
    // Readable while idle means closed by the peer (or sending what nobody
    // asked for): not fit for another request.
    pollfd watched{connection.fd, POLLIN, 0};
    if (now < connection.until && ::poll(&watched, 1, 0) == 0)
      return connection.fd;
    ::close(connection.fd);
  }
}

// Takes over fd. New entries go to the back, so the first entry found for a peer is its oldest.
void HttpTransport::keepIdleConnection(const QByteArray &peer, int fd, std::chrono::milliseconds keepFor) {
  const std::lock_guard lock(idleMutex_);
  const auto samePeer = [&peer](const IdleConnection &connection) { return connection.peer == peer; };
  if (size_t(std::count_if(idle_.begin(), idle_.end(), samePeer)) >= MaxIdlePerPeer) {
    const auto oldest = std::find_if(idle_.begin(), idle_.end(), samePeer);
    ::close(oldest->fd);
    idle_.erase(oldest);
  }
  idle_.push_back({peer, fd, Clock::now() + keepFor});
}

// Sends the request and reads its response into sink. contentType and complete may be null.
// complete tells whether the response arrived whole, whatever its status: a full 404 reply sets it
// to true while result.error is set as well.
TransferResult HttpTransport::send(const Request &request, BodySink &sink, QByteArray *contentType,
                                   bool *complete) {
  QByteArray message;
  message.reserve(512 + request.body.size());
  message += (request.post ? "POST " : "GET ") + request.address.target +
             " HTTP/1.1\r\nHost: " + request.address.authority + "\r\nUser-Agent: " + TransportUserAgent +
             "\r\nAccept: */*\r\n";
  if (request.post)
    message += "Content-Type: " + request.contentType +
               "\r\nContent-Length: " + QByteArray::number(request.body.size()) + "\r\n";
  message += "\r\n";
  message += request.body;

  const QByteArray peer = request.address.peer();
  TransferResult result;
  // A kept connection the peer has just closed fails before any response:
  // the request then goes once more, on a new connection.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Exchange exchange(options_);
    // The second attempt skips the kept connections, as another of them could be just as stale.
    exchange.fd = attempt == 0 ? takeIdleConnection(peer) : -1;
    const bool reused = exchange.fd >= 0;
    if (!reused && !exchange.connectTo(request.address)) {
      result.error = exchange.error;
      return result;
    }
    const bool whole = exchange.sendAll(message) && exchange.readResponse(sink);
    // Repeated only when a kept connection was found closed before a byte of the response and the
    // sink is still empty, so no body can be stored twice. The old socket is closed as exchange
    // goes out of scope. The second attempt is never a reused one and therefore returns from
    // inside the loop.
    if (!whole && reused && exchange.peerGone && sink.received == 0)
      continue;
    result.status = exchange.status;
    if (contentType)
      *contentType = exchange.contentType;
    if (complete)
      *complete = whole;
    if (!whole)
      result.error = exchange.error.isEmpty() ? QStringLiteral("the transfer failed") : exchange.error;
    else if (exchange.status < 200 || exchange.status >= 300)
      result.error = QStringLiteral("the server answered with HTTP status %1").arg(exchange.status);
    if (whole && exchange.reusable) {
      keepIdleConnection(peer, exchange.fd, exchange.keepFor);
      // The socket now belongs to idle_, and another thread may already be using it; the
      // destructor must not close it.
      exchange.fd = -1;
    }
    return result;
  }
  return result;
}

TextReply HttpTransport::postForm(const QString &url, const Form &form) {
  // One boundary for both the header and the body: the server splits the body by the one the
  // header names.
  const QString boundary = options_.boundary();
  return post(url, multipartContentType(boundary), encodeForm(form, boundary));
}

TextReply HttpTransport::post(const QString &url, const QByteArray &contentType, const QByteArray &body) {
  TextReply reply;
  const auto address = parseAddress(url.toUtf8());
  if (!address) {
    reply.error = QStringLiteral("not an http address: %1").arg(url);
    return reply;
  }
  BodySink sink;
  sink.buffer = &reply.body;
  sink.limit = options_.maxTextBytes;
  QByteArray replyType;
  bool complete = false;
  const TransferResult result = send({*address, true, body, contentType}, sink, &replyType, &complete);
  reply.status = result.status;
  reply.error = result.error;
  // Only a broken transfer clears the body. A whole reply with an error status keeps its body and
  // text for the caller.
  if (!complete)
    reply.body.clear(); // a broken transfer: what arrived is no reply
  reply.text = decodeReplyBody(reply.body, replyType);
  return reply;
}

TransferResult HttpTransport::postFormToFile(const QString &url, const Form &form, const QString &fileName) {
  const auto address = parseAddress(url.toUtf8());
  if (!address)
    return {-1, QStringLiteral("not an http address: %1").arg(url)};
  const QString boundary = options_.boundary();
  // Encoded once, before sending, so a repeated attempt sends the same bytes.
  const Request request{*address, true, encodeForm(form, boundary), multipartContentType(boundary)};
  return receiveIntoFile(fileName, options_.maxFileBytes,
                         [&](BodySink &sink) { return send(request, sink, nullptr, nullptr); });
}

TransferResult HttpTransport::getToFile(const QString &url, const QString &fileName) {
  const auto address = parseAddress(url.toUtf8());
  if (!address)
    return {-1, QStringLiteral("not an http address: %1").arg(url)};
  // Body and content type stay empty: send() writes their headers only for a POST.
  const Request request{*address, false, {}, {}};
  return receiveIntoFile(fileName, options_.maxFileBytes,
                         [&](BodySink &sink) { return send(request, sink, nullptr, nullptr); });
}

} // namespace lumio
