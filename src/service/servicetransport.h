#pragma once

#include "curltransport.h"
#include "httptransport.h"
#include "transportoptions.h"

#include "protocol/transport.h"

#include <memory>
#include <mutex>

namespace lumio {

// The program's transport. Plain http addresses (the local service, as a
// rule) go over HttpTransport, which keeps its connections open between
// requests and needs no library beyond the system's. https, addresses
// HttpTransport cannot reach and every address while a proxy is set in the
// environment go over CurlTransport, made on first use.
class ServiceTransport final : public Transport {
public:
  ServiceTransport();
  explicit ServiceTransport(TransportOptions options);
  ~ServiceTransport() override;

  TextReply postForm(const QString &url, const Form &form) override;
  TransferResult postFormToFile(const QString &url, const Form &form, const QString &fileName) override;
  TransferResult getToFile(const QString &url, const QString &fileName) override;

  // Whether requests to url go over HttpTransport.
  bool carriesPlainly(const QString &url) const;

private:
  Transport &carrierFor(const QString &url);

  const TransportOptions options_;
  const bool proxySet_;
  HttpTransport http_;
  std::once_flag curlMade_;
  std::unique_ptr<CurlTransport> curl_;
};

} // namespace lumio
