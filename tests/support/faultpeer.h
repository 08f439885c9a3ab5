#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace lumio::test {

// What the client asked for, as the peer tells it from the request: the
// form's "action" for posts, the path for downloads.
enum class RequestKind {
  Login,      // "authorize"
  glyphs,     // "glyphs"
  Word,       // "equal" or "search": a word file
  Terms,      // "contains" or "fulltext"
  GlyphSheet, // GET /images/css/glyphs.png
  Picture,    // GET /images/picture/?id=
  Speech,     // GET .../Speak?...
  Unknown,
};

// One way for the service to misbehave; None answers as a sound service does.
enum class Fault {
  None,
  Refused,          // nothing listens on the port
  ResetMidBody,     // half the announced body, then a TCP reset
  Stall,            // the head and half the body, then nothing until the client gives up
  Html500,          // status 500 with an HTML page
  Html404,          // status 404 with an HTML page
  EmptyOk,          // status 200, no body
  TruncatedJson,    // status 200, a complete transfer of the first half of a good reply
  WrongTypes,       // JSON whose members are of other kinds than the reply's
  CountBeyondArray, // counts far larger than their arrays
  DotDotNames,      // every name the reply gives holds "../"
  HugeBody,         // 50 MB, made while sending
  NotAnImage,       // status 200, bytes that are no picture
  NotAWav,          // status 200, bytes that are no wave sound
};

// Silence as a whole wave file (22,050 Hz, 16-bit mono PCM), a tenth of a
// second unless told: what the peer's speech service answers.
QByteArray SilentWave(quint32 samples = 2205);

const char *FaultName(Fault fault);
const char *RequestKindName(RequestKind kind);
inline constexpr Fault AllFaults[] = {
    Fault::None,        Fault::Refused,  Fault::ResetMidBody,  Fault::Stall,      Fault::Html500,
    Fault::Html404,     Fault::EmptyOk,  Fault::TruncatedJson, Fault::WrongTypes, Fault::CountBeyondArray,
    Fault::DotDotNames, Fault::HugeBody, Fault::NotAnImage,    Fault::NotAWav};

// A dictionary service, its web site and a speech service in one peer on
// 127.0.0.1, over plain sockets, that answers every kind of request the
// client makes and misbehaves on purpose in one chosen way. Each connection
// is served on a thread of its own, so a stalled reply holds up nothing
// else. The peer keeps the digests of the bodies it sent whole, so a test
// can tell a complete reply in the client's cache from a partial one.
class FaultPeer {
public:
  static constexpr qint64 HugeBodyBytes = 50 * 1024 * 1024;

  FaultPeer();
  ~FaultPeer();
  FaultPeer(const FaultPeer &) = delete;
  FaultPeer &operator=(const FaultPeer &) = delete;

  // The fault of every request, and of one kind of request (which wins).
  void setFault(Fault fault);
  void setFault(RequestKind kind, Fault fault);
  // The good reply to "equal" and "search" (a word file).
  void setWordReply(const QByteArray &reply);

  // The peer's address, or one on which nothing listens while the fault of
  // every request is Refused.
  QString url(const QString &path = QStringLiteral("/lumio/json.php")) const;
  QString siteUrl() const { return url(QString()); }
  quint16 port() const { return port_; }

  // Requests of a kind that arrived so far, and a wait for the n-th one
  // (false after timeoutMs without it).
  int requestCount(RequestKind kind) const;
  bool waitForRequests(RequestKind kind, int n, int timeoutMs) const;
  // Whether these bytes were sent whole as the body of some reply.
  bool sentWhole(const QByteArray &bytes) const;
  // The body a sound service gives for a kind (what None sends).
  QByteArray goodBody(RequestKind kind) const;

private:
  struct Reply {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    bool huge = false;
  };

  void serve();
  void handle(int fd);
  Reply replyFor(RequestKind kind, Fault fault) const;
  Fault faultFor(RequestKind kind) const;
  bool waitReadable(int fd) const;
  bool sendAll(int fd, const char *data, qint64 size) const;
  void recordWhole(const QByteArray &digest);

  int listenFd_ = -1;
  quint16 port_ = 0;
  quint16 closedPort_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  Fault fault_ = Fault::None;
  std::map<RequestKind, Fault> kindFaults_;
  QByteArray wordReply_;
  std::map<RequestKind, int> counts_;
  QSet<QByteArray> wholeDigests_;
  std::thread acceptor_;
  std::vector<std::thread> connections_;
};

} // namespace lumio::test
