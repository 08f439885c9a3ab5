#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace lumio::server {

struct ConnectionLimits {
  int workers = 8;
  // A request's head and body must arrive within this time of its first byte.
  std::chrono::milliseconds requestTime{2000};
  // A kept connection with no request is closed after this time.
  std::chrono::milliseconds idleTime{2000};
  // An answer must be taken by the client within this time.
  std::chrono::milliseconds writeTime{5000};
  // Connections beyond this many are answered as busy and closed at once.
  std::size_t maxConnections = 1024;
  // Whole requests waiting for a worker; beyond it they are answered as busy.
  std::size_t maxWaiting = 256;
  std::size_t maxHeadBytes = 64 * 1024;
  std::size_t maxBodyBytes = 64 * 1024;
  int maxRequestsPerConnection = 100;
};

// A request as it arrived, whole, with the client it came from.
struct ReceivedRequest {
  std::string bytes;
  std::string peerAddress;
  int peerPort = 0;
  // The connection closes after this request, whatever it asks for.
  bool lastOnConnection = false;
};

// The bytes to send back, and whether the connection ends with them.
struct HandledRequest {
  std::string bytes;
  bool closeConnection = false;
};

using RequestHandler = std::function<HandledRequest(const ReceivedRequest &)>;

// Serves HTTP connections from one thread that waits on all of them
// (epoll): it reads each request whole, hands it to a pool of workers, and
// sends their answers. A worker is busy only while it answers, never while a
// client is slow to send or to read, so clients that stall cannot hold the
// service; they are dropped when their time runs out.
class ConnectionLoop {
public:
  // busyAnswer: a whole HTTP reply (with "Connection: close") for the
  // connections and requests beyond the limits.
  ConnectionLoop(ConnectionLimits limits, RequestHandler handler, std::string busyAnswer);
  ~ConnectionLoop();
  ConnectionLoop(const ConnectionLoop &) = delete;
  ConnectionLoop &operator=(const ConnectionLoop &) = delete;

  // Listens on address:port; returns the port (the chosen one for port 0).
  // Throws std::runtime_error when it cannot.
  int bind(const std::string &address, int port);
  // Serves until stop() is called (from any thread).
  void run();
  void stop();
  bool isRunning() const { return running_; }

private:
  struct State;
  std::unique_ptr<State> state_;
  std::atomic<bool> running_{false};
};

} // namespace lumio::server
