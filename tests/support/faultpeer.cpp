#include "faultpeer.h"

#include <QCryptographicHash>
#include <QList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace lumio::test {

namespace {

// The longest single wait in milliseconds, and so roughly how late a waiting thread notices
// stopping_.
constexpr int PollMs = 20;
// The huge body is hashed and sent in pieces of this size, so it is never held in memory as a
// whole.
constexpr qint64 HugeChunk = 1024 * 1024;

// Port 0 lets the system choose a free port, which boundPort() then reads back. Port and address
// have to be in network byte order.
sockaddr_in loopback(quint16 port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

quint16 boundPort(int fd) {
  sockaddr_in address{};
  // Tells getsockname() how large the buffer is, and receives the size of the address afterwards.
  socklen_t length = sizeof address;
  if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
    throw std::runtime_error("getsockname failed");
  return ntohs(address.sin_port);
}

// A port of 127.0.0.1 that was bound and released: nothing listens there.
quint16 unusedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = loopback(0);
  if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
    throw std::runtime_error("cannot bind a socket on 127.0.0.1");
  const quint16 port = boundPort(fd);
  ::close(fd);
  // The socket is closed by now, so the number is no longer reserved.
  return port;
}

QByteArray digestOf(const QByteArray &bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

const QByteArray &hugeDigest() {
  // Computed once, on first use, because hashing the whole body for each connection would be slow.
  // Initialisation of a static local is thread-safe, so several connection threads may get here at
  // the same time.
  static const QByteArray digest = [] {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QByteArray chunk(HugeChunk, 'x');
    // Must cover the same bytes that handle() sends: the same fill character and the same total.
    // The min() allows for a last piece shorter than HugeChunk.
    for (qint64 left = FaultPeer::HugeBodyBytes; left > 0; left -= HugeChunk)
      hash.addData(QByteArrayView(chunk.constData(), std::min(left, HugeChunk)));
    return hash.result();
  }();
  return digest;
}

// A 16 x 32 PNG: two glyph rows of the sheet, or a small picture.
const QByteArray &pngBytes() {
  // The length is passed explicitly because the data holds zero bytes; without it the array would
  // end at the first of them.
  static const QByteArray png("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00"
                              "\x10\x00\x00\x00\x20\x08\x02"
                              "\x00\x00\x00\x94\xeb\x6f\x9b\x00\x00\x00\x1c\x49\x44\x41\x54\x78\xda\x63\x50"
                              "\x70\x68\x20\x09\x31\x8c\x6a"
                              "\x18\xd5\x30\xaa\x61\x54\xc3\xa8\x86\x91\xa0\x01\x00\x96\x75\xc0\x10\x66\x1b"
                              "\xe5\x83\x00\x00\x00\x00\x49"
                              "\x45\x4e\x44\xae\x42\x60\x82",
                              85);
  return png;
}

// Appends the low bytes of value, lowest first, as WAV files need on any host. For example, 22050
// is 0x5622, so with size 2 it becomes 0x22, 0x56.
void appendLe(QByteArray &bytes, quint32 value, int size) {
  for (int i = 0; i < size; ++i)
    bytes.append(char((value >> (8 * i)) & 0xff));
}

} // namespace

// Builds a complete WAV file: a header of 44 bytes, then two zero bytes for each sample. 100
// samples give 200 bytes of data and a file of 244 bytes.
QByteArray SilentWave(quint32 samples) {
  const quint32 dataBytes = samples * 2;
  QByteArray wav("RIFF");
  // Counts what follows this field, which is the 36 remaining header bytes and the data: 236 for
  // 100 samples.
  appendLe(wav, 36 + dataBytes, 4);
  wav += "WAVEfmt ";
  appendLe(wav, 16, 4);
  appendLe(wav, 1, 2); // PCM
  appendLe(wav, 1, 2); // mono
  appendLe(wav, 22050, 4);
  // Bytes per second, which must agree with the rate and the two bytes per sample.
  appendLe(wav, 22050 * 2, 4);
  // Bytes per sample over all channels; the next field is bits per sample.
  appendLe(wav, 2, 2);
  appendLe(wav, 16, 2);
  wav += "data";
  appendLe(wav, dataBytes, 4);
  wav += QByteArray(dataBytes, '\0');
  return wav;
}

namespace {

QByteArray htmlPage(int status) {
  return "<!DOCTYPE html>\n<html><head><title>" + QByteArray::number(status) +
         "</title></head><body><h1>The server could not answer</h1><p>Status " + QByteArray::number(status) +
         "</p></body></html>\n";
}

QByteArray reasonOf(int status) {
  switch (status) {
  case 200: return "OK";
  case 404: return "Not Found";
  case 500: return "Internal Server Error";
  default: return "Status";
  }
}

// The name must be passed in lower case, since only the name found in the head is lowered. An
// absent header gives an empty value, which handle() then reads as a length of 0.
QByteArray headerValue(const QByteArray &head, const QByteArray &name) {
  const QList<QByteArray> lines = head.split('\n');
  // Starts at 1 to skip the request line. Splitting at the line feed leaves a carriage return on
  // each line, which trimmed() removes.
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    if (colon > 0 && lines[i].left(colon).trimmed().toLower() == name)
      return lines[i].mid(colon + 1).trimmed();
  }
  return {};
}

// The value of the form field "action" in a multipart body.
QByteArray actionOf(const QByteArray &body) {
  const qsizetype field = body.indexOf("name=\"action\"");
  if (field < 0)
    return {};
  // A part's own headers end at a blank line. The value starts after those four bytes and runs to
  // the next line end.
  const qsizetype start = body.indexOf("\r\n\r\n", field);
  if (start < 0)
    return {};
  const qsizetype end = body.indexOf("\r\n", start + 4);
  // Without a closing line end, -1 takes the rest of the body.
  return body.mid(start + 4, end < 0 ? -1 : end - start - 4).trimmed();
}

// A GET is sorted by its path and anything else by its action field. The paths are matched as
// substrings, so a prefix or a query does not matter, and the first match wins.
RequestKind kindOf(const QByteArray &head, const QByteArray &body) {
  const QByteArray line = head.left(head.indexOf("\r\n"));
  if (line.startsWith("GET ")) {
    // value(1) gives an empty path when the line has no second word, so such a request ends up as
    // Unknown instead of reading past the list.
    const QByteArray path = line.split(' ').value(1);
    if (path.contains("/images/css/glyphs.png"))
      return RequestKind::GlyphSheet;
    if (path.contains("/images/picture/"))
      return RequestKind::Picture;
    if (path.contains("/Speak"))
      return RequestKind::Speech;
    return RequestKind::Unknown;
  }
  const QByteArray action = actionOf(body);
  if (action == "authorize")
    return RequestKind::Login;
  if (action == "glyphs")
    return RequestKind::glyphs;
  if (action == "equal" || action == "search")
    return RequestKind::Word;
  if (action == "contains" || action == "fulltext")
    return RequestKind::Terms;
  return RequestKind::Unknown;
}

// These kinds carry a file in their good reply, where the others carry JSON.
bool isDownload(RequestKind kind) {
  return kind == RequestKind::GlyphSheet || kind == RequestKind::Picture || kind == RequestKind::Speech;
}

QByteArray contentTypeOf(RequestKind kind) {
  switch (kind) {
  case RequestKind::GlyphSheet:
  case RequestKind::Picture: return "image/png";
  case RequestKind::Speech: return "audio/wav";
  default: return "application/json";
  }
}

// Stands in until setWordReply() gives another. The word's id, 8, is also the key of the object
// with its counts, so the two must be changed together.
const char *const MinimalWordReply =
    R"({"result":"ok","previous":"","next":"","count":1,"start":0,"starts":[],)"
    R"("words":[{"word":"light","type":"n","notes":null,"id":8,"explanation":null,"glyphs":null,"pict":null}],)"
    R"("8":{"t1c":0,"t2c":0,"t3c":0}})";

// The JSON of the JSON faults, by kind. Downloads get a JSON document where
// a picture or a sound belongs.
QByteArray wrongTypes(RequestKind kind) {
  // The documents still parse and still say "ok"; only the member types differ from goodBody(),
  // such as text for a count. A client notices this only by checking types, not by a parse error.
  switch (kind) {
  case RequestKind::Login: return R"({"result":"ok","authorized":"yes"})";
  case RequestKind::glyphs: return R"({"result":"ok","count":"2","glyphs":{"grp":1,"dsc":[],"idg":"one"}})";
  case RequestKind::Word:
    return R"({"result":"ok","previous":7,"next":[],"count":1,"start":{},"starts":"light",)"
           R"("words":[{"word":5,"type":[],"notes":{},"id":"eight","explanation":1,"glyphs":2,"pict":"p",)"
           R"("ext":3}],"8":[]})";
  case RequestKind::Terms: return R"({"result":"ok","count":3,"word":[1,{},null]})";
  default: return R"({"result":"ok","count":"1"})";
  }
}

// The count promises far more than the array holds, so a loop that trusts it runs past the end.
// 2147483647 is also the largest signed 32-bit value, so adding 1 to it in an int overflows.
QByteArray countBeyondArray(RequestKind kind, const QByteArray &good) {
  switch (kind) {
  case RequestKind::glyphs:
    return R"({"result":"ok","count":1000000000,"glyphs":[{"grp":"reg","dsc":"colloquial","idg":1}]})";
  case RequestKind::Word:
    return R"({"result":"ok","previous":"","next":"","count":2147483647,"start":2147483647,"starts":["light"],)"
           R"("words":[{"word":"light","type":"n","notes":null,"id":8,"explanation":null,"glyphs":null,)"
           R"("pict":null}],"8":{"t1c":2147483647,"t1":[],"t2c":0,"t3c":0}})";
  case RequestKind::Terms: return R"({"result":"ok","count":2147483647,"word":["light"]})";
  default: return good; // the reply holds no counts
  }
}

// Texts hold "../" steps or absolute paths, which shows whether a client builds file names from
// them. The rest stays consistent, with id 77 matching the key of its object, so that the reply is
// not turned down for another reason.
QByteArray dotDotNames(RequestKind kind, const QByteArray &good) {
  switch (kind) {
  case RequestKind::Login: return R"({"result":"ok","authorized":true,"user":"../../../escape"})";
  case RequestKind::glyphs:
    return R"({"result":"ok","count":2,"glyphs":[{"grp":"../../../escape","dsc":"../../x","idg":1},)"
           R"({"grp":"..","dsc":"/etc/passwd","idg":-1}]})";
  case RequestKind::Word:
    return R"({"result":"ok","previous":"../../../ESCAPE","next":"../../../../ESCAPE","count":1,"start":0,)"
           R"("starts":["../../../escape","/etc/passwd"],"words":[{"word":"../../../escape","type":"n",)"
           R"("notes":null,"id":77,"explanation":"../..","glyphs":null,"pict":66,"height":10,"width":10,)"
           R"("ext":"/../../../../escape.png"}],"77":{"t1c":1,"t1":[{"word":"../../escape","type":"n",)"
           R"("notes":null,"id":78,"e":null,"pict":null,"glyphs":null}],"t2c":0,"t3c":0}})";
  case RequestKind::Terms: return R"({"result":"ok","count":2,"word":["../../../escape","..\\..\\escape"]})";
  default: return good; // the client names downloads itself
  }
}

} // namespace

// There is no default branch, so a compiler that checks switches can point out a new fault without
// a name. The last return covers values outside the enum.
const char *FaultName(Fault fault) {
  switch (fault) {
  case Fault::None: return "none";
  case Fault::Refused: return "refused";
  case Fault::ResetMidBody: return "reset mid-body";
  case Fault::Stall: return "stall";
  case Fault::Html500: return "500 HTML";
  case Fault::Html404: return "404 HTML";
  case Fault::EmptyOk: return "empty 200";
  case Fault::TruncatedJson: return "truncated";
  case Fault::WrongTypes: return "wrong types";
  case Fault::CountBeyondArray: return "count > array";
  case Fault::DotDotNames: return "\"../\" names";
  case Fault::HugeBody: return "50 MB body";
  case Fault::NotAnImage: return "not an image";
  case Fault::NotAWav: return "not a WAV";
  }
  return "?";
}

const char *RequestKindName(RequestKind kind) {
  switch (kind) {
  case RequestKind::Login: return "login";
  case RequestKind::glyphs: return "glyphs";
  case RequestKind::Word: return "word";
  case RequestKind::Terms: return "terms";
  case RequestKind::GlyphSheet: return "glyph sheet";
  case RequestKind::Picture: return "picture";
  case RequestKind::Speech: return "speech";
  case RequestKind::Unknown: return "unknown";
  }
  return "?";
}

// Throws when no socket can be bound or opened for listening, so a constructed peer has a valid
// port. closedPort_ serves url() while everything is to be refused.
FaultPeer::FaultPeer() : closedPort_(unusedPort()) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  const sockaddr_in address = loopback(0);
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
      ::listen(listenFd_, 16) != 0)
    throw std::runtime_error("the fault peer cannot listen on 127.0.0.1");
  // Port 0 was bound, so the number is known only now.
  port_ = boundPort(listenFd_);
  // Comes last because serve() uses listenFd_ at once. Clients that connect before the thread runs
  // wait in the queue that listen() set up.
  acceptor_ = std::thread([this] { serve(); });
}

// The order matters. The flag ends the waits; joining the acceptor first means no thread is added
// while connections_ is walked; the listening socket closes once nothing polls it.
FaultPeer::~FaultPeer() {
  stopping_ = true;
  acceptor_.join();
  for (std::thread &connection : connections_)
    connection.join();
  ::close(listenFd_);
}

// Also drops the faults set for single kinds, so set the general fault first and the exceptions
// after it.
void FaultPeer::setFault(Fault fault) {
  std::lock_guard lock(mutex_);
  fault_ = fault;
  kindFaults_.clear();
}

void FaultPeer::setFault(RequestKind kind, Fault fault) {
  std::lock_guard lock(mutex_);
  // Overrides the general fault for this kind until the other overload clears it.
  kindFaults_[kind] = fault;
}

// An empty reply brings MinimalWordReply back.
void FaultPeer::setWordReply(const QByteArray &reply) {
  std::lock_guard lock(mutex_);
  wordReply_ = reply;
}

QString FaultPeer::url(const QString &path) const {
  std::lock_guard lock(mutex_);
  // Only when every kind is to be refused does the address lead to the closed port, where
  // connecting itself fails. With a fault set for a single kind, clients must reach the server,
  // and handle() closes the refused ones after reading them. Ask for the address after setting the
  // faults, since one handed out earlier keeps its port.
  const quint16 port = fault_ == Fault::Refused && kindFaults_.empty() ? closedPort_ : port_;
  return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
}

// Counts requests read in full, whatever the reply was, so it includes those that handle() refuses
// or breaks off.
int FaultPeer::requestCount(RequestKind kind) const {
  std::lock_guard lock(mutex_);
  const auto it = counts_.find(kind);
  return it == counts_.end() ? 0 : it->second;
}

// Waits until the total since construction reaches n, not for n new requests. The condition is
// tested before the first wait, so earlier requests count and the call may return at once. False
// means the time ran out.
bool FaultPeer::waitForRequests(RequestKind kind, int n, int timeoutMs) const {
  std::unique_lock lock(mutex_);
  return arrived_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
    const auto it = counts_.find(kind);
    return it != counts_.end() && it->second >= n;
  });
}

// Tells whether a body of exactly these bytes was once sent to its end. Only digests are kept,
// which lets the huge body be recorded as well.
bool FaultPeer::sentWhole(const QByteArray &bytes) const {
  // Hashed before taking the lock, so a large body does not hold up the connection threads.
  const QByteArray digest = digestOf(bytes);
  std::lock_guard lock(mutex_);
  return wholeDigests_.contains(digest);
}

// Takes the mutex itself for Word, so it must not be called with the mutex held.
QByteArray FaultPeer::goodBody(RequestKind kind) const {
  switch (kind) {
  case RequestKind::Login: return R"({"result":"ok","authorized":true})";
  case RequestKind::glyphs:
    return R"({"result":"ok","count":2,"glyphs":[{"grp":"reg","dsc":"colloquial","idg":1},)"
           R"({"grp":"dom","dsc":"physics","idg":2}]})";
  case RequestKind::Word: {
    std::lock_guard lock(mutex_);
    return wordReply_.isEmpty() ? QByteArray(MinimalWordReply) : wordReply_;
  }
  case RequestKind::Terms: return R"({"result":"ok","count":3,"word":["light","lighten","lighter"]})";
  case RequestKind::GlyphSheet:
  case RequestKind::Picture: return pngBytes();
  case RequestKind::Speech: return SilentWave();
  case RequestKind::Unknown: return {};
  }
  return {};
}

Fault FaultPeer::faultFor(RequestKind kind) const {
  std::lock_guard lock(mutex_);
  const auto it = kindFaults_.find(kind);
  // An entry for the kind wins even when it is None, so one kind can be answered properly while
  // the rest fail.
  return it != kindFaults_.end() ? it->second : fault_;
}

// Starts from the good reply and changes only what the fault calls for, so anything not mentioned
// in a case stays correct.
FaultPeer::Reply FaultPeer::replyFor(RequestKind kind, Fault fault) const {
  Reply reply;
  reply.contentType = contentTypeOf(kind);
  const QByteArray good = goodBody(kind);
  reply.body = good;
  switch (fault) {
  // The reply stays good here; handle() carries out the refusal, the reset and the stall.
  case Fault::None:
  case Fault::Refused:
  case Fault::ResetMidBody:
  case Fault::Stall: break;
  case Fault::Html500:
  case Fault::Html404:
    reply.status = fault == Fault::Html500 ? 500 : 404;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = htmlPage(reply.status);
    break;
  case Fault::EmptyOk: reply.body.clear(); break;
  // The length header is later taken from this shortened body, so the transfer looks complete and
  // only the parser can notice. ResetMidBody differs: there the header promises more than arrives.
  case Fault::TruncatedJson: reply.body = good.left(good.size() / 2); break;
  case Fault::WrongTypes:
    reply.body = wrongTypes(kind);
    reply.contentType = "application/json";
    break;
  case Fault::CountBeyondArray: reply.body = countBeyondArray(kind, good); break;
  case Fault::DotDotNames: reply.body = dotDotNames(kind, good); break;
  case Fault::HugeBody:
    // The body stays empty, and handle() produces it piece by piece.
    reply.huge = true;
    reply.body.clear();
    break;
  case Fault::NotAnImage:
    // The header still promises a PNG for any kind, so only the bytes give the fault away.
    reply.contentType = "image/png";
    reply.body = QByteArray("GIF89a, then no picture at all: ") + QByteArray(512, '\x07');
    break;
  case Fault::NotAWav:
    reply.contentType = "audio/wav";
    reply.body = QByteArray("RIFX....WAVE but no sound follows ") + QByteArray(512, '\x01');
    break;
  }
  if (isDownload(kind) && fault == Fault::WrongTypes)
    reply.contentType = "application/json";
  return reply;
}

// True means that the next accept or receive will not block, which includes a connection the
// client has closed. False means that the peer is stopping or that poll() failed.
bool FaultPeer::waitReadable(int fd) const {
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

// Returns true once the system has taken all the bytes. Waiting in short polls instead of a
// blocking send lets the destructor end this even when the client has stopped reading.
bool FaultPeer::sendAll(int fd, const char *data, qint64 size) const {
  while (size > 0) {
    if (stopping_)
      return false;
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, PollMs) <= 0)
      continue;
    // MSG_NOSIGNAL turns a closed connection into an error return; otherwise SIGPIPE would end the
    // whole test program. MSG_DONTWAIT takes what fits now, so a large block cannot hold the
    // thread.
    const ssize_t sent = ::send(fd, data, size_t(size), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
      continue;
    if (sent <= 0)
      return false; // the client went away
    // A send may take only part of the block, so the loop goes on from there.
    data += sent;
    size -= sent;
  }
  return true;
}

void FaultPeer::recordWhole(const QByteArray &digest) {
  std::lock_guard lock(mutex_);
  wholeDigests_.insert(digest);
}

void FaultPeer::serve() {
  while (waitReadable(listenFd_)) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
      continue;
    // Only this thread adds to connections_, and the destructor reads it after joining this
    // thread, so it needs no lock. Closing the socket here covers every return in handle().
    connections_.emplace_back([this, fd] {
      handle(fd);
      ::close(fd);
    });
  }
}

void FaultPeer::handle(int fd) {
  // The request: the head, then as many body bytes as Content-Length says.
  QByteArray request;
  // Stays -1 until the head is complete, then becomes the size of the whole request: a head of 200
  // bytes with a body of 50 gives 200 + 4 + 50 = 254.
  qint64 expected = -1;
  char buffer[65536];
  while (expected < 0 || request.size() < expected) {
    if (!waitReadable(fd))
      return;
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    // The client closed or failed before the request was complete, so it is neither counted nor
    // answered.
    if (n <= 0)
      return;
    request.append(buffer, n);
    // Searches everything received so far, since the blank line may be split between two reads.
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    if (expected < 0 && headEnd >= 0)
      expected = headEnd + 4 + headerValue(request.left(headEnd), "content-length").toLongLong();
  }
  const qsizetype headEnd = request.indexOf("\r\n\r\n");
  // The extra 2 keeps the line end after the last head line. kindOf() looks for one to cut out the
  // request line, even when no header follows it.
  const RequestKind kind = kindOf(request.left(headEnd + 2), request.mid(headEnd + 4));
  // Read before the request is counted, so a test that waits for the request and then sets another
  // fault does not change the fault of this one.
  const Fault fault = faultFor(kind);
  {
    std::lock_guard lock(mutex_);
    counts_[kind] += 1;
  }
  // Called after the lock is released, so a woken waiter can take the mutex straight away.
  arrived_.notify_all();
  if (fault == Fault::Refused)
    return; // closed without a word

  const Reply reply = replyFor(kind, fault);
  // The full length is announced even for a reset or a stall. That is how the client can tell that
  // the half body it receives is incomplete.
  const qint64 length = reply.huge ? HugeBodyBytes : reply.body.size();
  const QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonOf(reply.status) +
                          "\r\nContent-Type: " + reply.contentType +
                          "\r\nContent-Length: " + QByteArray::number(length) +
                          "\r\nConnection: close\r\n\r\n";
  if (!sendAll(fd, head.constData(), head.size()))
    return;

  if (fault == Fault::ResetMidBody) {
    sendAll(fd, reply.body.constData(), reply.body.size() / 2);
    const linger reset{1, 0}; // close() then sends RST instead of FIN
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    return;
  }
  if (fault == Fault::Stall) {
    // After the head and half the body nothing more comes, so the client has to end the wait
    // itself.
    sendAll(fd, reply.body.constData(), reply.body.size() / 2);
    // Silence until the client gives up and closes (or the peer stops).
    while (waitReadable(fd) && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
    return;
  }
  if (reply.huge) {
    const QByteArray chunk(HugeChunk, 'x');
    for (qint64 left = length; left > 0; left -= HugeChunk)
      if (!sendAll(fd, chunk.constData(), std::min(left, HugeChunk)))
        return;
    // Reached only after the last piece went out; a client that leaves early leaves no digest.
    recordWhole(hugeDigest());
  } else {
    if (!sendAll(fd, reply.body.constData(), reply.body.size()))
      return;
    // Records the body as sent, so an altered or shortened one is found under its own bytes, not
    // under those of the good reply.
    recordWhole(digestOf(reply.body));
  }
  ::shutdown(fd, SHUT_WR);
  // Let the client read to the end before the socket goes.
  while (waitReadable(fd) && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
  }
}

} // namespace lumio::test
