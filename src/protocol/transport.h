#pragma once

#include "formfield.h"

#include <QByteArray>
#include <QString>

namespace lumio {

// The outcome of one request. status is the HTTP status of the response, or
// -1 when none arrived; error says in words what went wrong (empty on success).
struct TransferResult {
  int status = -1;
  QString error;
  bool ok() const { return error.isEmpty() && status >= 200 && status < 300; }
};

struct TextReply : TransferResult {
  QByteArray body;
  QString text; // body decoded by the reply's charset (UTF-8 when it names none)
};

// Posts forms to the dictionary service and downloads files. Every call is
// one request with a client of its own; nothing is carried between calls.
// Implementations are safe to use from several threads at once.
class Transport {
public:
  virtual ~Transport() = default;

  // POST the form as multipart/form-data and return the reply as text.
  virtual TextReply postForm(const QString &url, const Form &form) = 0;

  // POST the form and store the reply body in fileName. The file appears
  // under that name only when the transfer succeeded with a 2xx status and a
  // non-empty body; otherwise nothing is left behind.
  virtual TransferResult postFormToFile(const QString &url, const Form &form, const QString &fileName) = 0;

  // GET url into fileName, with the same all-or-nothing rule.
  virtual TransferResult getToFile(const QString &url, const QString &fileName) = 0;
};

} // namespace lumio
