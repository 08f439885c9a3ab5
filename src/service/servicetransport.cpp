#include "servicetransport.h"

namespace lumio {

namespace {

// The variables libcurl takes a proxy for http from; while one is set, every
// request goes through libcurl, which also knows the exceptions of no_proxy.
bool proxyInEnvironment() {
  for (const char *name : {"http_proxy", "all_proxy", "ALL_PROXY"})
    if (!qEnvironmentVariableIsEmpty(name))
      return true;
  return false;
}

} // namespace

ServiceTransport::ServiceTransport() : ServiceTransport(TransportOptions{}) {}

ServiceTransport::ServiceTransport(TransportOptions options)
    : options_(options), proxySet_(proxyInEnvironment()), http_(std::move(options)) {}

ServiceTransport::~ServiceTransport() = default;

bool ServiceTransport::carriesPlainly(const QString &url) const {
  return !proxySet_ && HttpTransport::canCarry(url);
}

Transport &ServiceTransport::carrierFor(const QString &url) {
  if (carriesPlainly(url))
    return http_;
  std::call_once(curlMade_, [this] { curl_ = std::make_unique<CurlTransport>(options_); });
  return *curl_;
}

TextReply ServiceTransport::postForm(const QString &url, const Form &form) {
  return carrierFor(url).postForm(url, form);
}

TransferResult ServiceTransport::postFormToFile(const QString &url, const Form &form,
                                                const QString &fileName) {
  return carrierFor(url).postFormToFile(url, form, fileName);
}

TransferResult ServiceTransport::getToFile(const QString &url, const QString &fileName) {
  return carrierFor(url).getToFile(url, fileName);
}

} // namespace lumio
