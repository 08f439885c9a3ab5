#pragma once

#include <QByteArray>
#include <QString>

namespace lumio {

// The 8-bit form of a plain field's value: each character up to U+00FF is
// its own byte, every character above it becomes "?".
QByteArray eightBit(const QString &text);

// Quoted-printable encoding (RFC 2045) of bytes. Printable ASCII other than
// "=" passes unchanged, "=" and other bytes become "=XX", blanks at the end
// of a line are escaped, CR LF pairs stay line breaks, and no encoded line is
// longer than 76 characters (soft line breaks "=" CR LF). The result ends
// without a line break.
QByteArray quotedPrintable(const QByteArray &bytes);

} // namespace lumio
