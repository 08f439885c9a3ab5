#pragma once

#include "formfield.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace lumio {

// The boundary of a form made at the given local time: eight hyphens and the
// time as month, day, year, hour (24-hour), minutes, seconds in two digits
// each and milliseconds in three, 23 characters in all.
QString boundaryAt(const QDateTime &localTime);
QString newBoundary(); // boundaryAt(now)

// The multipart/form-data body of the form: each field as one part, in order,
// then the closing line; every line ends with CR LF.
QByteArray encodeForm(const Form &form, const QString &boundary);

// The value of the request's Content-Type header for that body.
QByteArray multipartContentType(const QString &boundary);

} // namespace lumio
