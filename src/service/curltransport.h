#pragma once

#include "protocol/transport.h"

#include <QString>

#include <chrono>
#include <functional>

namespace lumio {

struct CurlTransportOptions {
  // Time to reach the host.
  std::chrono::milliseconds connectTimeout{10'000};
  // A request ends when no byte has moved for this long, at any stage
  // (checked about once a second).
  std::chrono::milliseconds stallTimeout{30'000};
  // Larger replies fail instead of filling memory or the disk.
  qint64 maxTextBytes = 16 * 1024 * 1024;
  qint64 maxFileBytes = 64 * 1024 * 1024;
  // The boundary of each posted form; the local time unless tests fix it.
  std::function<QString()> boundary;
};

// The Transport over libcurl: one easy handle per request, http and https
// only, the service's User-Agent, no "Expect: 100-continue", the time-outs
// and size limits of the options. Files are written beside their target
// under a temporary name and renamed into place only when complete. A
// request made on a QThread whose interruption has been requested ends
// within about a second, as a failure.
class CurlTransport final : public Transport {
public:
  CurlTransport();
  explicit CurlTransport(CurlTransportOptions options);

  TextReply postForm(const QString &url, const Form &form) override;
  TransferResult postFormToFile(const QString &url, const Form &form, const QString &fileName) override;
  TransferResult getToFile(const QString &url, const QString &fileName) override;

  // The User-Agent of every request.
  static const char *userAgent();

private:
  CurlTransportOptions options_;
};

} // namespace lumio
