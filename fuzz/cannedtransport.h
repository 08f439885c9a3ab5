#pragma once

#include "protocol/transport.h"

#include <QByteArray>

namespace lumio {

// The peer of a fuzz target: every form posted is answered with status 200
// and the body under test, decoded as the libcurl transport decodes a reply
// without a charset. Nothing is downloaded.
class CannedTransport final : public Transport {
public:
  void setBody(QByteArray body) { body_ = std::move(body); }

  TextReply postForm(const QString &url, const Form &form) override;
  TransferResult postFormToFile(const QString &url, const Form &form, const QString &fileName) override;
  TransferResult getToFile(const QString &url, const QString &fileName) override;

private:
  QByteArray body_;
};

} // namespace lumio
