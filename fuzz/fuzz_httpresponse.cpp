// The HTTP client's reading of a response from the network: the head (and
// interim responses), a body by its length, in chunks with their trailer or
// up to the close, and whether the connection is kept. The bytes arrive in
// one piece and again in small pieces: both readings must agree, since a
// socket may hand them over in any split.
#include "service/httpresponse.h"
#include "service/replybody.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace lumio;

namespace {

void require(bool condition, const char *what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_httpresponse: %s\n", what);
    std::abort();
  }
}

// A peer that sends the bytes in pieces of a given size, then closes.
class PiecewisePeer final : public HttpResponseReader {
public:
  PiecewisePeer(const QByteArray &bytes, qsizetype piece) : bytes_(bytes), piece_(piece) {}

protected:
  qint64 receive() override {
    const qsizetype count = std::min(piece_, bytes_.size() - sent_);
    pending.append(bytes_.constData() + sent_, count);
    sent_ += count;
    return count;
  }

private:
  const QByteArray bytes_;
  const qsizetype piece_;
  qsizetype sent_ = 0;
};

struct Reading {
  bool whole = false;
  QByteArray body;
  int status = -1;
  QByteArray contentType;
  bool reusable = false;
  qint64 keepForMs = 0;
  QString error;
};

constexpr qint64 BodyLimit = 64 * 1024;

Reading readInPieces(const QByteArray &bytes, qsizetype piece) {
  PiecewisePeer peer(bytes, piece);
  Reading reading;
  BodySink sink;
  sink.buffer = &reading.body;
  sink.limit = BodyLimit;
  reading.whole = peer.readResponse(sink);
  reading.status = peer.status;
  reading.contentType = peer.contentType;
  reading.reusable = peer.reusable;
  reading.keepForMs = peer.keepFor.count();
  reading.error = peer.error;

  require(reading.whole == reading.error.isEmpty(),
          "a failure without its reason, or a reason for a success");
  require(reading.body.size() <= BodyLimit, "a body beyond the limit");
  require(sink.received == reading.body.size(), "the sink counted other bytes than it holds");
  require(!reading.reusable || (reading.whole && peer.pending.isEmpty()),
          "a connection kept with a broken response or bytes left over");
  require(reading.keepForMs <= HttpResponseReader::IdleLimit.count(), "kept longer than the idle limit");
  require(!reading.whole || (reading.status >= 200 && reading.status <= 999),
          "a whole response of no status");
  return reading;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const Reading atOnce = readInPieces(bytes, std::max<qsizetype>(bytes.size(), 1));
  // The limits on a head's and a chunk line's length count what is waiting,
  // which depends on the split once the input passes them.
  if (bytes.size() > HttpResponseReader::MaxHeadBytes)
    return 0;
  const Reading piecewise = readInPieces(bytes, qsizetype(size % 13) + 1);
  require(atOnce.whole == piecewise.whole, "the split decided whether the response arrived whole");
  require(atOnce.body == piecewise.body, "the split changed the body");
  require(atOnce.status == piecewise.status, "the split changed the status");
  require(atOnce.contentType == piecewise.contentType, "the split changed the content type");
  // Bytes after the response make the connection unfit for another
  // request; read in pieces, some of them may not have arrived yet (the
  // transport's idle check finds them later).
  require(!atOnce.reusable || piecewise.reusable, "the split decided whether the connection is kept");
  require(atOnce.keepForMs == piecewise.keepForMs, "the split changed how long the connection is kept");
  return 0;
}
