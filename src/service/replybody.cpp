/*
 * A reply's body is gathered piece by piece, under a size limit, in memory or in a temporary file
 * that replaces the target at the end. append() records why it refused a piece, and failure()
 * turns that into words. receiveIntoFile owns the file for the whole transfer and decides from the
 * error text and the byte count whether to commit.
 */
#include "replybody.h"

#include <QSaveFile>
#include <QStringDecoder>

namespace lumio {

bool BodySink::append(const char *data, qint64 size) {
  // Checked before anything is stored: with a limit of 100 and 90 received, 10 more bytes fit,
  // while a piece of 11 is refused whole and received stays 90.
  if (received + size > limit) {
    tooLarge = true;
    return false;
  }
  if (file) {
    if (file->write(data, size) != size) {
      writeFailed = true;
      return false;
    }
  } else {
    buffer->append(data, size);
  }
  received += size;
  return true;
}

QString BodySink::failure() const {
  if (tooLarge)
    return QStringLiteral("the reply is larger than %1 bytes").arg(limit);
  // writeFailed is set only in the branch that has a file, so file is not null here.
  if (writeFailed)
    return QStringLiteral("the reply cannot be written: %1").arg(file->errorString());
  return {};
}

namespace {

// The charset parameter of a Content-Type value, without quotes.
QByteArray charsetOf(const QByteArray &contentType) {
  const QList<QByteArray> parts = contentType.split(';');
  // Part 0 is the media type, so the search starts at 1: text/html; charset="utf-8" gives utf-8.
  for (qsizetype i = 1; i < parts.size(); ++i) {
    const QByteArray part = parts[i].trimmed();
    const qsizetype eq = part.indexOf('=');
    if (eq > 0 && part.left(eq).trimmed().toLower() == "charset") {
      QByteArray value = part.mid(eq + 1).trimmed();
      if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
      return value;
    }
  }
  return {};
}

} // namespace

QString decodeReplyBody(const QByteArray &body, const QByteArray &contentType) {
  const QByteArray charset = charsetOf(contentType);
  QStringDecoder decoder(charset.isEmpty() ? "UTF-8" : charset.constData());
  if (!decoder.isValid())
    decoder = QStringDecoder(QStringDecoder::Utf8); // an unknown charset: the service speaks UTF-8
  return decoder.decode(body);
}

TransferResult receiveIntoFile(const QString &fileName, qint64 limit,
                               const std::function<TransferResult(BodySink &)> &transfer) {
  TransferResult result;
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) {
    result.error = QStringLiteral("cannot create %1: %2").arg(fileName, file.errorString());
    return result;
  }
  BodySink sink;
  sink.file = &file;
  sink.limit = limit;
  result = transfer(sink);
  // An empty body counts as a failure even when the transfer reported none, so no zero-length file
  // replaces the target.
  if (result.error.isEmpty() && sink.received == 0)
    result.error = QStringLiteral("the reply is empty");
  if (!result.error.isEmpty()) {
    file.cancelWriting(); // the temporary file goes with the QSaveFile
    return result;
  }
  // The status of the transfer stays in the result, so a failed rename shows only in error.
  if (!file.commit())
    result.error = QStringLiteral("cannot write %1: %2").arg(fileName, file.errorString());
  return result;
}

} // namespace lumio
