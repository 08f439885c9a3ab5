/*
 * Serves requests from memory, ignoring URL and form, so bytes given to setBody reach the callers
 * without a network.
 */
#include "cannedtransport.h"

namespace lumio {

TextReply CannedTransport::postForm(const QString &, const Form &) {
  TextReply reply;
  reply.status = 200;
  reply.body = body_;
  // Invalid UTF-8 turns into replacement characters here, while body keeps the exact bytes.
  reply.text = QString::fromUtf8(body_);
  return reply;
}

TransferResult CannedTransport::postFormToFile(const QString &, const Form &, const QString &) {
  TransferResult result;
  result.error = QStringLiteral("no downloads here");
  return result;
}

TransferResult CannedTransport::getToFile(const QString &, const QString &) {
  TransferResult result;
  // The named file is never created or touched.
  result.error = QStringLiteral("no downloads here");
  return result;
}

} // namespace lumio
