#pragma once

#include "transportoptions.h"

#include "protocol/transport.h"

#include <QString>

namespace lumio {

// The Transport over libcurl (loaded on first use, see CurlApi): one easy
// handle per request, http and https only, proxies as the environment sets
// them, the service's User-Agent, no "Expect: 100-continue", the time-outs
// and size limits of the options (stalls are checked about once a second).
// Files are written beside their target under a temporary name and renamed
// into place only when complete. A request made on a QThread whose
// interruption has been requested ends within about a second, as a failure.
class CurlTransport final : public Transport {
public:
  CurlTransport();
  explicit CurlTransport(TransportOptions options);

  TextReply postForm(const QString &url, const Form &form) override;
  TransferResult postFormToFile(const QString &url, const Form &form, const QString &fileName) override;
  TransferResult getToFile(const QString &url, const QString &fileName) override;

private:
  TransportOptions options_;
};

} // namespace lumio
