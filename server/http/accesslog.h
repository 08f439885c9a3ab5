#pragma once

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace lumio::server {

// What one line of the access log tells of a request.
struct AccessRecord {
  std::string peerAddress;
  std::chrono::system_clock::time_point time;
  std::string_view method;
  std::string_view target;
  std::string_view version;
  int status = 0;
  std::size_t bodyBytes = 0;
  std::string_view referer;
  std::string_view userAgent;
};

// The line in the combined log format that web servers write and log tools
// read: host ident user [time] "request" status bytes "referer" "agent".
// Quotes, backslashes and control bytes the client sent are written as \xHH,
// so that no request can end a field or a line early.
std::string combinedLogLine(const AccessRecord &record);

// An access log appended to a file, a line per request, from any thread.
// reopen() opens the file anew (after it was rotated away).
class AccessLog {
public:
  // Throws std::runtime_error when the file cannot be opened for appending.
  explicit AccessLog(std::string path);
  ~AccessLog();
  AccessLog(const AccessLog &) = delete;
  AccessLog &operator=(const AccessLog &) = delete;

  void write(const AccessRecord &record);
  void reopen();

private:
  std::string path_;
  std::mutex mutex_;
  std::FILE *file_ = nullptr;
};

} // namespace lumio::server
