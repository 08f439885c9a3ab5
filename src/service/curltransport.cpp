/*
 * Carries out HTTP requests with libcurl's easy interface, reached through the CurlApi table. The
 * public methods build a Request and hand it, with a BodySink for the reply, to perform, which
 * blocks until the transfer ends. Meanwhile libcurl calls writeBody with received data and
 * watchProgress with its byte counters; either can end the transfer and leaves the reason in the
 * sink or the StallWatch. perform then reduces those flags, the curl code and the HTTP status to
 * one Outcome.
 */
#include "curltransport.h"

#include "curlapi.h"
#include "replybody.h"

#include "protocol/multipart.h"

#include <QThread>

#include <chrono>
#include <memory>

namespace lumio {

namespace {

struct Request {
  QByteArray url;
  bool post = false;
  QByteArray body;        // posted as it is
  QByteArray contentType; // of the posted body
};

size_t writeBody(char *data, size_t size, size_t count, void *userdata) {
  BodySink &sink = *static_cast<BodySink *>(userdata);
  const auto bytes = qint64(size * count);
  return sink.append(data, bytes) ? size_t(bytes) : 0; // any other count than given ends the transfer
}

// Ends a transfer when no byte has moved either way for the stall time. The
// low-speed option of libcurl averages over several seconds, so a burst of
// upload would hide a stall; this watches the counters themselves. It also
// ends the transfer when the owner of the thread it runs on has asked that
// thread to stop (the program closes), instead of waiting out the stall.
struct StallWatch {
  std::chrono::milliseconds limit;
  // Taken where perform makes the watch, so this is the thread that runs the transfer. The clock
  // below starts then too, so time spent connecting without a byte moved counts towards the limit.
  QThread *thread = QThread::currentThread();
  std::chrono::steady_clock::time_point lastMove = std::chrono::steady_clock::now();
  curl_off_t down = 0;
  curl_off_t up = 0;
  bool stalled = false;
  bool cancelled = false;
};

int watchProgress(void *userdata, curl_off_t, curl_off_t down, curl_off_t, curl_off_t up) {
  StallWatch &watch = *static_cast<StallWatch *>(userdata);
  if (watch.thread->isInterruptionRequested()) {
    watch.cancelled = true;
    return 1;
  }
  const auto now = std::chrono::steady_clock::now();
  // Movement in either direction restarts the clock. With a limit of 10 s and the last change at 5
  // s, a call at 14 s lets the transfer go on and the first call at 15 s or later ends it.
  if (down != watch.down || up != watch.up) {
    watch.down = down;
    watch.up = up;
    watch.lastMove = now;
    return 0;
  }
  watch.stalled = now - watch.lastMove >= watch.limit;
  return watch.stalled ? 1 : 0; // non-zero aborts the transfer
}

struct EasyDeleter {
  const CurlApi *curl;
  void operator()(CURL *handle) const { curl->easyCleanup(handle); }
};
struct ListDeleter {
  const CurlApi *curl;
  void operator()(curl_slist *list) const { curl->slistFreeAll(list); }
};
using Headers = std::unique_ptr<curl_slist, ListDeleter>;

bool appendHeader(const CurlApi &curl, Headers &headers, const QByteArray &line) {
  // The call returns the head of the extended list, or null with the old list untouched, which
  // headers then still owns. On success the old pointer must be released before the reset: it is
  // usually the same head, and reset would free the list just extended.
  curl_slist *list = curl.slistAppend(headers.get(), line.constData());
  if (!list)
    return false;
  (void)headers.release();
  headers.reset(list);
  return true;
}

struct Outcome {
  int status = -1;
  QString error;
  QByteArray contentType;
  bool complete = false; // the whole response arrived, whatever its status
};

Outcome perform(const Request &request, const TransportOptions &options, BodySink &sink) {
  Outcome outcome;
  const CurlApi *curl = CurlApi::get(&outcome.error);
  if (!curl)
    return outcome;
  const std::unique_ptr<CURL, EasyDeleter> easy(curl->easyInit(), EasyDeleter{curl});
  Headers headers(nullptr, ListDeleter{curl});
  // A header line with nothing after the colon tells libcurl to leave out the header it would add
  // itself.
  if (!easy || (request.post && (!appendHeader(*curl, headers, "Content-Type: " + request.contentType) ||
                                 !appendHeader(*curl, headers, "Expect:")))) { // no "100-continue" round trip
    outcome.error = QStringLiteral("cannot create an HTTP request");
    return outcome;
  }
  CURL *h = easy.get();
  // Zeroed so that an empty buffer after the transfer shows that libcurl gave no detail; the
  // general text for the code is used then.
  char errorText[CURL_ERROR_SIZE] = {};
  curl->easySetopt(h, CURLOPT_ERRORBUFFER, errorText);
  curl->easySetopt(h, CURLOPT_URL, request.url.constData());
  curl->easySetopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for its time-outs, which act on the whole process and do not
  // suit transfers on several threads.
  curl->easySetopt(h, CURLOPT_NOSIGNAL, 1L);
  curl->easySetopt(h, CURLOPT_USERAGENT, TransportUserAgent);
  curl->easySetopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeout.count()));
  StallWatch watch{options.stallTimeout};
  curl->easySetopt(h, CURLOPT_XFERINFOFUNCTION, watchProgress);
  curl->easySetopt(h, CURLOPT_XFERINFODATA, &watch);
  // libcurl calls the progress function only when this is 0; otherwise neither a stall nor a
  // request to stop would be noticed.
  curl->easySetopt(h, CURLOPT_NOPROGRESS, 0L);
  curl->easySetopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(sink.limit)); // when the length is announced
  curl->easySetopt(h, CURLOPT_WRITEFUNCTION, writeBody);
  curl->easySetopt(h, CURLOPT_WRITEDATA, &sink);
  if (request.post) {
    curl->easySetopt(h, CURLOPT_HTTPHEADER, headers.get());
    // With the size given, libcurl does not measure the body as a C string, which would cut it at
    // a zero byte.
    curl->easySetopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    curl->easySetopt(h, CURLOPT_POSTFIELDS, request.body.constData()); // not copied: body outlives perform
  } else {
    curl->easySetopt(h, CURLOPT_HTTPGET, 1L);
  }

  const CURLcode code = curl->easyPerform(h);
  // Asked for even after a failure, since a transfer that broke in the body already has its
  // status. It stays 0 when no response came, which is reported as -1.
  long status = 0;
  curl->easyGetinfo(h, CURLINFO_RESPONSE_CODE, &status);
  outcome.status = status > 0 ? int(status) : -1;
  // A 404 page that arrived in full is complete, so postForm keeps its text although error is set.
  outcome.complete = code == CURLE_OK && !sink.tooLarge && !sink.writeFailed;
  const char *contentType = nullptr;
  // The pointer belongs to the easy handle, so the text is copied before the handle is cleaned up.
  if (curl->easyGetinfo(h, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
    outcome.contentType = contentType;

  // The order runs from the specific cause to the general one. A callback that ends the transfer
  // also makes easyPerform return an error code, so testing code first would replace the stall or
  // cancel message with libcurl's general abort text. The HTTP status is judged last, when the
  // transfer itself went through.
  if (watch.cancelled)
    outcome.error = QStringLiteral("the transfer was cancelled");
  else if (watch.stalled)
    outcome.error =
        QStringLiteral("no data arrived for %1 s").arg(double(options.stallTimeout.count()) / 1000);
  else if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    outcome.error = QStringLiteral("the reply is larger than %1 bytes").arg(sink.limit);
  else if (sink.writeFailed)
    outcome.error = sink.failure();
  else if (code != CURLE_OK)
    outcome.error = QString::fromUtf8(errorText[0] ? errorText : curl->easyStrerror(code));
  else if (status < 200 || status >= 300)
    outcome.error = QStringLiteral("the server answered with HTTP status %1").arg(status);
  return outcome;
}

// The body into fileName, all or nothing.
TransferResult toFile(const Request &request, const TransportOptions &options, const QString &fileName) {
  // receiveIntoFile supplies the sink and gets back only status and error; the content type and
  // the complete flag are dropped here.
  return receiveIntoFile(fileName, options.maxFileBytes, [&](BodySink &sink) {
    const Outcome outcome = perform(request, options, sink);
    return TransferResult{outcome.status, outcome.error};
  });
}

} // namespace

CurlTransport::CurlTransport() : CurlTransport(TransportOptions{}) {}

CurlTransport::CurlTransport(TransportOptions options) : options_(std::move(options)) {
  // Fills in the default once, so the posting methods can call boundary without a test; options
  // may supply a function that returns a fixed boundary.
  if (!options_.boundary)
    options_.boundary = newBoundary;
}

TextReply CurlTransport::postForm(const QString &url, const Form &form) {
  const QString boundary = options_.boundary();
  const Request request{url.toUtf8(), true, encodeForm(form, boundary), multipartContentType(boundary)};
  TextReply reply;
  BodySink sink;
  sink.buffer = &reply.body;
  sink.limit = options_.maxTextBytes;
  const Outcome outcome = perform(request, options_, sink);
  reply.status = outcome.status;
  reply.error = outcome.error;
  if (!outcome.complete)
    reply.body.clear(); // a broken transfer: what arrived is no reply
  // Decoded after the clearing above, so text and body agree when the transfer broke.
  reply.text = decodeReplyBody(reply.body, outcome.contentType);
  return reply;
}

TransferResult CurlTransport::postFormToFile(const QString &url, const Form &form, const QString &fileName) {
  const QString boundary = options_.boundary();
  return toFile({url.toUtf8(), true, encodeForm(form, boundary), multipartContentType(boundary)}, options_,
                fileName);
}

TransferResult CurlTransport::getToFile(const QString &url, const QString &fileName) {
  // With post false, perform reads neither the body nor the content type, so both stay empty.
  return toFile({url.toUtf8(), false, {}, {}}, options_, fileName);
}

} // namespace lumio
