#include "curltransport.h"

#include "protocol/multipart.h"

#include <QSaveFile>
#include <QStringDecoder>
#include <QThread>

#include <curl/curl.h>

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

// Where a reply's body goes, and how much of it is accepted.
struct Sink {
  QByteArray *buffer = nullptr;
  QIODevice *file = nullptr;
  qint64 limit = 0;
  qint64 received = 0;
  bool tooLarge = false;
  bool writeFailed = false;
};

size_t writeBody(char *data, size_t size, size_t count, void *userdata) {
  Sink &sink = *static_cast<Sink *>(userdata);
  const auto bytes = qint64(size * count);
  if (sink.received + bytes > sink.limit) {
    sink.tooLarge = true;
    return 0; // any other count than given ends the transfer
  }
  if (sink.file) {
    if (sink.file->write(data, bytes) != bytes) {
      sink.writeFailed = true;
      return 0;
    }
  } else {
    sink.buffer->append(data, bytes);
  }
  sink.received += bytes;
  return size_t(bytes);
}

// Ends a transfer when no byte has moved either way for the stall time. The
// low-speed option of libcurl averages over several seconds, so a burst of
// upload would hide a stall; this watches the counters themselves. It also
// ends the transfer when the owner of the thread it runs on has asked that
// thread to stop (the program closes), instead of waiting out the stall.
struct StallWatch {
  std::chrono::milliseconds limit;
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
  void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
  void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
using Headers = std::unique_ptr<curl_slist, ListDeleter>;

bool appendHeader(Headers &headers, const QByteArray &line) {
  curl_slist *list = curl_slist_append(headers.get(), line.constData());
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

Outcome perform(const Request &request, const CurlTransportOptions &options, Sink &sink) {
  Outcome outcome;
  const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  Headers headers;
  if (!easy || (request.post && (!appendHeader(headers, "Content-Type: " + request.contentType) ||
                                 !appendHeader(headers, "Expect:")))) { // no "100-continue" round trip
    outcome.error = QStringLiteral("cannot create an HTTP request");
    return outcome;
  }
  CURL *h = easy.get();
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(h, CURLOPT_URL, request.url.constData());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_USERAGENT, CurlTransport::userAgent());
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeout.count()));
  StallWatch watch{options.stallTimeout};
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, watchProgress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &watch);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(sink.limit)); // when the length is announced
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  if (request.post) {
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.constData()); // not copied: body outlives perform
  } else {
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  }

  const CURLcode code = curl_easy_perform(h);
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  outcome.status = status > 0 ? int(status) : -1;
  outcome.complete = code == CURLE_OK && !sink.tooLarge && !sink.writeFailed;
  const char *contentType = nullptr;
  if (curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
    outcome.contentType = contentType;

  if (watch.cancelled)
    outcome.error = QStringLiteral("the transfer was cancelled");
  else if (watch.stalled)
    outcome.error =
        QStringLiteral("no data arrived for %1 s").arg(double(options.stallTimeout.count()) / 1000);
  else if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    outcome.error = QStringLiteral("the reply is larger than %1 bytes").arg(sink.limit);
  else if (sink.writeFailed)
    outcome.error = QStringLiteral("the reply cannot be written: %1").arg(sink.file->errorString());
  else if (code != CURLE_OK)
    outcome.error = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));
  else if (status < 200 || status >= 300)
    outcome.error = QStringLiteral("the server answered with HTTP status %1").arg(status);
  return outcome;
}

// The charset parameter of a Content-Type value, without quotes.
QByteArray charsetOf(const QByteArray &contentType) {
  const QList<QByteArray> parts = contentType.split(';');
  for (qsizetype i = 1; i < parts.size(); ++i) {
    const QByteArray part = parts[i].trimmed();
    const qsizetype eq = part.indexOf('=');
    if (eq > 0 && part.left(eq).trimmed().toLower() == "charset") {
      QByteArray value = part.mid(eq + 1).trimmed();
      if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
      return value;
    }
  }
  return {};
}

QString decodeBody(const QByteArray &body, const QByteArray &contentType) {
  const QByteArray charset = charsetOf(contentType);
  QStringDecoder decoder(charset.isEmpty() ? "UTF-8" : charset.constData());
  if (!decoder.isValid())
    decoder = QStringDecoder(QStringDecoder::Utf8); // an unknown charset: the service speaks UTF-8
  return decoder.decode(body);
}

TransferResult toFile(const Request &request, const CurlTransportOptions &options, const QString &fileName) {
  TransferResult result;
  // The body goes into a new file beside the target; only a complete,
  // successful reply is renamed over the target, in one step.
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) {
    result.error = QStringLiteral("cannot create %1: %2").arg(fileName, file.errorString());
    return result;
  }
  Sink sink;
  sink.file = &file;
  sink.limit = options.maxFileBytes;
  const Outcome outcome = perform(request, options, sink);
  result.status = outcome.status;
  result.error = outcome.error;
  if (result.error.isEmpty() && sink.received == 0)
    result.error = QStringLiteral("the reply is empty");
  if (!result.error.isEmpty()) {
    file.cancelWriting(); // the temporary file goes with the QSaveFile
    return result;
  }
  if (!file.commit())
    result.error = QStringLiteral("cannot write %1: %2").arg(fileName, file.errorString());
  return result;
}

} // namespace

CurlTransport::CurlTransport() : CurlTransport(CurlTransportOptions{}) {}

CurlTransport::CurlTransport(CurlTransportOptions options) : options_(std::move(options)) {
  if (!options_.boundary)
    options_.boundary = newBoundary;
}

const char *CurlTransport::userAgent() {
  return "Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0; MAAU)";
}

TextReply CurlTransport::postForm(const QString &url, const Form &form) {
  const QString boundary = options_.boundary();
  const Request request{url.toUtf8(), true, encodeForm(form, boundary), multipartContentType(boundary)};
  TextReply reply;
  Sink sink;
  sink.buffer = &reply.body;
  sink.limit = options_.maxTextBytes;
  const Outcome outcome = perform(request, options_, sink);
  reply.status = outcome.status;
  reply.error = outcome.error;
  if (!outcome.complete)
    reply.body.clear(); // a broken transfer: what arrived is no reply
  reply.text = decodeBody(reply.body, outcome.contentType);
  return reply;
}

TransferResult CurlTransport::postFormToFile(const QString &url, const Form &form, const QString &fileName) {
  const QString boundary = options_.boundary();
  return toFile({url.toUtf8(), true, encodeForm(form, boundary), multipartContentType(boundary)}, options_,
                fileName);
}

TransferResult CurlTransport::getToFile(const QString &url, const QString &fileName) {
  return toFile({url.toUtf8(), false, {}, {}}, options_, fileName);
}

} // namespace lumio
