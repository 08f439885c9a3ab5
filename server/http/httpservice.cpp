#include "httpservice.h"

#include "formfields.h"
#include "manpage.h"
#include "memorystream.h"
#include "multipartform.h"
#include "replies.h"
#include "serviceactions.h"
#include "speech.h"

#include "dictionary/languages.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <stdexcept>

namespace lumio::server {

namespace {

constexpr const char *JsonType = "application/json; charset=utf-8";
constexpr const char *FormPath = "/lumio/json.php";
// Where the form's own Content-Type waits while the library reads its body.
constexpr const char *FormTypeHeader = "Lumio-Form-Type";
// Where a request's Content-Encoding waits, so that the library does not
// decompress the body.
constexpr const char *HeldEncodingHeader = "Lumio-Content-Encoding";
constexpr size_t MaxSpeechBytes = 500;

void sendError(httplib::Response &res, int status, std::string_view message) {
  res.status = status;
  res.set_content(replyText(errorReply(message)), JsonType);
}

std::string statusMessage(int status) {
  switch (status) {
  case 400: return "bad request: the body is not a well-formed form";
  case 404: return "no such page";
  case 405: return "method not allowed";
  case 413: return "request too large";
  case 415: return "the request body must not be compressed";
  default: return "request failed with status " + std::to_string(status);
  }
}

// Run before the library reads a request's body, this moves two headers
// aside under names of the service's own (any copies of those names that the
// client sent are dropped first, so a route sees only what was moved here):
// - Content-Encoding: the library would decompress the body, and the size
//   limit holds only for what arrives, so a 64 KiB body could grow a
//   thousandfold and more. The body is read as it was sent and the route
//   refuses it.
// - the Content-Type of a form: the library splits a multipart/form-data
//   body itself, matching regular expressions against every header line of
//   every part, which costs more than the rest of a lookup. The body is read
//   as it stands and the route splits it with splitMultipartForm.
void holdHeaders(httplib::Request &req) {
  req.headers.erase(FormTypeHeader);
  req.headers.erase(HeldEncodingHeader);
  if (const auto encoding = req.headers.find("Content-Encoding"); encoding != req.headers.end()) {
    req.headers.emplace(HeldEncodingHeader, encoding->second);
    req.headers.erase("Content-Encoding");
  }
  if (req.method != "POST" || req.path != FormPath || !req.is_multipart_form_data())
    return;
  const auto type = req.headers.equal_range("Content-Type").first;
  req.headers.emplace(FormTypeHeader, std::move(type->second));
  type->second = "application/octet-stream";
}

ConnectionLimits connectionLimits(const ServiceConfig &config) {
  ConnectionLimits limits;
  limits.workers = config.threads > 0 ? config.threads : 8;
  limits.maxBodyBytes = config.maxBodyBytes;
  limits.requestTime = config.requestTime;
  limits.idleTime = config.idleTime;
  limits.maxConnections = config.maxConnections;
  return limits;
}

// The answer to connections and requests beyond the service's limits.
std::string busyAnswer() {
  const std::string body = replyText(errorReply("the service is busy; try again in a moment"));
  return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: " + std::string(JsonType) +
         "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nRetry-After: 1\r\nConnection: close\r\n\r\n" + body;
}

bool closesConnection(std::string_view answer) {
  const std::string_view head = answer.substr(0, answer.find("\r\n\r\n"));
  return head.find("\r\nConnection: close\r\n") != std::string_view::npos ||
         head.ends_with("\r\nConnection: close");
}

} // namespace

HttpService::HttpService(Store &store, ServiceConfig config)
    : store_(store), config_(std::move(config)),
      connections_(
          connectionLimits(config_), [this](const ReceivedRequest &request) { return answer(request); },
          busyAnswer()) {
  server_.set_payload_max_length(config_.maxBodyBytes);
  const ConnectionLimits limits = connectionLimits(config_);
  server_.set_keep_alive_max_count(limits.maxRequestsPerConnection);
  server_.set_keep_alive_timeout(
      std::max<std::time_t>(1, std::chrono::duration_cast<std::chrono::seconds>(limits.idleTime).count()));
  if (!config_.accessLog.empty()) {
    accessLog_ = std::make_unique<AccessLog>(config_.accessLog);
    server_.set_logger([this](const httplib::Request &req, const httplib::Response &res) {
      accessLog_->write({req.remote_addr, std::chrono::system_clock::now(), req.method, req.target,
                         req.version, res.status, res.body.size(), req.get_header_value("Referer"),
                         req.get_header_value("User-Agent")});
    });
  }
  routes();
}

void HttpService::routes() {
  // The request the library passes to this hook is its own, not a constant
  // one: the library declares it const only for the hook.
  server_.set_pre_routing_handler([](const httplib::Request &req, httplib::Response &) {
    holdHeaders(const_cast<httplib::Request &>(req));
    return httplib::Server::HandlerResponse::Unhandled;
  });

  server_.Post(FormPath, [this](const httplib::Request &req, httplib::Response &res) {
    if (req.has_header(HeldEncodingHeader))
      return sendError(res, 415, statusMessage(415));
    if (!req.has_header(FormTypeHeader)) {
      sendError(res, 400, "the request must be a multipart/form-data form");
      return;
    }
    const std::string formType = req.get_header_value(FormTypeHeader);
    const auto parts = splitMultipartForm(req.body, multipartBoundary(formType));
    if (!parts)
      return sendError(res, 400, statusMessage(400));
    const Answer answer = answerForm(store_, decodeFormFields(*parts));
    res.status = answer.status;
    res.set_content(answer.body, answer.contentType.c_str());
  });

  server_.Get("/images/css/glyphs.png", [this](const httplib::Request &, httplib::Response &res) {
    const auto sheet = store_.lease()->asset("glyphs.png");
    if (!sheet)
      return sendError(res, 404, "the database has no glyph sheet");
    res.set_content(sheet->data, sheet->mime.c_str());
  });

  server_.Get(R"(/images/picture/?)", [this](const httplib::Request &req, httplib::Response &res) {
    const std::string text = req.get_param_value("id");
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || id <= 0)
      return sendError(res, 400, "the picture id must be a positive whole number");
    const auto picture = store_.lease()->picture(id);
    if (!picture)
      return sendError(res, 404, "no picture " + text);
    res.set_content(picture->data, picture->mime.c_str());
  });

  server_.Get("/health", [this](const httplib::Request &, httplib::Response &res) {
    DatabaseFacts facts;
    try {
      facts = store_.facts();
    } catch (const std::exception &e) {
      return sendError(res, 503, std::string("the database cannot be read: ") + e.what());
    }
    Json entries = Json::object();
    for (int language = 0; language < LanguageCount; ++language)
      entries[std::string(LanguageCodes[std::size_t(language)].data(),
                          LanguageCodes[std::size_t(language)].size())] =
          facts.entries[std::size_t(language)];
    res.set_content(replyText(Json{{"result", "ok"},
                                   {"schema", facts.schema},
                                   {"data", facts.data},
                                   {"entries", std::move(entries)}}),
                    JsonType);
  });

  server_.Get("/lumio/man", [this](const httplib::Request &, httplib::Response &res) {
    res.set_content(manualPage(store_.lease()->sources()), "text/html; charset=utf-8");
  });

  server_.Get("/v2/Http.svc/Speak", [this](const httplib::Request &req, httplib::Response &res) {
    if (req.get_param_value("appId") != config_.speechAppId)
      return sendError(res, 403, "unknown appId");
    const std::string text = req.get_param_value("text");
    const std::string language = req.get_param_value("language");
    if (text.empty() || text.size() > MaxSpeechBytes)
      return sendError(res, 400, "the text must hold 1 to 500 bytes");
    if (language != "en" && language != "de" && language != "fr")
      return sendError(res, 400, "the language must be en, de or fr");
    if (!isLatinText(text))
      return sendError(res, 400, "the text must be in Latin letters");
    const auto wav = speak(text, language);
    if (!wav)
      return sendError(res, 503, "speech is not available");
    res.set_content(*wav, "audio/wav");
  });

  // Statuses set by the library (malformed form, body too large, unknown
  // path) get a JSON body too.
  server_.set_error_handler([](const httplib::Request &, httplib::Response &res) {
    if (res.body.empty())
      res.set_content(replyText(errorReply(statusMessage(res.status))), JsonType);
  });
  server_.set_exception_handler([](const httplib::Request &, httplib::Response &res, std::exception_ptr ep) {
    std::string what = "internal error";
    try {
      std::rethrow_exception(ep);
    } catch (const std::exception &e) {
      what += std::string(": ") + e.what();
    } catch (...) {
    }
    sendError(res, 500, what);
  });
}

int HttpService::bind() { return connections_.bind(config_.bind, config_.port); }

void HttpService::listen() { connections_.run(); }

void HttpService::stop() { connections_.stop(); }

bool HttpService::isRunning() const { return connections_.isRunning(); }

void HttpService::reopenAccessLog() {
  if (accessLog_)
    accessLog_->reopen();
}

HandledRequest HttpService::answer(const ReceivedRequest &request) {
  MemoryStream stream(request.bytes, request.peerAddress, request.peerPort);
  bool closed = false;
  const bool answered = server_.process_request(stream, request.lastOnConnection, closed, nullptr);
  HandledRequest handled{stream.takeAnswer(), false};
  handled.closeConnection =
      !answered || closed || request.lastOnConnection || closesConnection(handled.bytes);
  return handled;
}

} // namespace lumio::server
