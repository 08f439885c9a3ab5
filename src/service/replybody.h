#pragma once

#include "protocol/transport.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

namespace lumio {

// Where a reply's body goes while it arrives (memory or an open file), and
// how much of it is accepted.
struct BodySink {
  QByteArray *buffer = nullptr;
  QIODevice *file = nullptr;
  qint64 limit = 0;
  qint64 received = 0;
  bool tooLarge = false;
  bool writeFailed = false;

  // Takes the next bytes; false when they pass the limit or cannot be
  // written, and the transfer must end.
  bool append(const char *data, qint64 size);
  // What went wrong, in words; empty while nothing did.
  QString failure() const;
};

// A body as text, decoded by the charset of its Content-Type value (UTF-8
// when it names none or one this program does not know).
QString decodeReplyBody(const QByteArray &body, const QByteArray &contentType);

// Runs transfer with a sink into a new file beside fileName (at most limit
// bytes) and renames that file over fileName, in one step, only when the
// transfer succeeded with a non-empty body; otherwise nothing is left.
TransferResult receiveIntoFile(const QString &fileName, qint64 limit,
                               const std::function<TransferResult(BodySink &)> &transfer);

} // namespace lumio
