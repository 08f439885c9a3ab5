#pragma once

#include "accesslog.h"
#include "connectionloop.h"
#include "store/store.h"

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace lumio::server {

struct ServiceConfig {
  std::string bind = "127.0.0.1";
  int port = 8720; // 0: any free port
  int threads = 8;
  // The appId a Speak request must carry (the client's default SpeechAppId).
  std::string speechAppId = "lumio-local";
  std::size_t maxBodyBytes = 64 * 1024;
  // A line per request in the combined log format, appended; none when empty.
  std::string accessLog;
  // How long a request may take to arrive, and a kept connection may idle.
  std::chrono::milliseconds requestTime{2000};
  std::chrono::milliseconds idleTime{2000};
  // Connections beyond this many are refused at once.
  std::size_t maxConnections = 1024;
};

// The service over HTTP: POST /lumio/json.php (the protocol's form), and the
// downloads GET /images/css/glyphs.png, /images/picture/?id=N, /lumio/man and
// /v2/Http.svc/Speak; GET /health for balancers. Every failure is answered
// with a JSON error reply.
//
// Connections are served by a ConnectionLoop; the HTTP library parses each
// whole request from memory and routes it.
class HttpService {
public:
  HttpService(Store &store, ServiceConfig config);
  HttpService(const HttpService &) = delete;
  HttpService &operator=(const HttpService &) = delete;

  // Binds the address; returns the port (the chosen one for port 0).
  // Throws std::runtime_error when the address cannot be bound.
  int bind();
  // Serves until stop() is called (from any thread).
  void listen();
  void stop();
  bool isRunning() const;
  // Opens the access log anew (after it was rotated away).
  void reopenAccessLog();

  // One whole request of a connection, answered (also used to drive the
  // service from bytes in memory).
  HandledRequest answer(const ReceivedRequest &request);

private:
  // The library's server, with its per-request step open to the service.
  // That step, process_request, is protected: the library's extension point
  // for reading one request from any Stream. Its public API only serves
  // sockets it accepts itself, a thread per connection (what ConnectionLoop
  // replaces, so that slow clients hold no worker), and its parsers lie in
  // its detail namespace. Its signature changed in later versions (peer and
  // local addresses became arguments); this is the one line to follow them.
  class Server : public httplib::Server {
  public:
    using httplib::Server::process_request;
  };

  void routes();

  Store &store_;
  ServiceConfig config_;
  Server server_;
  std::unique_ptr<AccessLog> accessLog_;
  ConnectionLoop connections_;
};

} // namespace lumio::server
