/*
 * Serialises a form into a multipart/form-data body. A caller makes one boundary and passes it to
 * both encodeForm and multipartContentType, since the header must announce the same string that
 * separates the parts.
 */
#include "multipart.h"

#include "quotedprintable.h"

namespace lumio {

QString boundaryAt(const QDateTime &localTime) {
  return QStringLiteral("--------") + localTime.toString(QStringLiteral("MMddyyHHmmsszzz"));
}

QString newBoundary() { return boundaryAt(QDateTime::currentDateTime()); }

QByteArray encodeForm(const Form &form, const QString &boundary) {
  // A delimiter is the boundary with two more hyphens in front: with a boundary from boundaryAt, a
  // delimiter line starts with ten hyphens while the header value has eight.
  const QByteArray delimiter = "--" + boundary.toLatin1();
  QByteArray body;
  for (const FormField &field : form) {
    body += delimiter + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + field.name.toLatin1() + "\"\r\n";
    if (field.kind == FormField::Text) {
      body += "Content-Type: text; charset=\"utf-8\"\r\n";
      body += "Content-Transfer-Encoding: binary\r\n\r\n";
      body += field.value.toUtf8() + "\r\n";
    } else {
      body += "Content-Type: text/plain\r\n";
      body += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
      body += quotedPrintable(eightBit(field.value)) + "\r\n";
    }
  }
  body += delimiter + "--\r\n";
  return body;
}

QByteArray multipartContentType(const QString &boundary) {
  return "multipart/form-data; boundary=" + boundary.toLatin1();
}

} // namespace lumio
