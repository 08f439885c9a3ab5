#pragma once

#include <QString>

#include <vector>

namespace lumio {

// One field of a request form. A plain field is sent as 8-bit text
// (characters above U+00FF become "?"), quoted-printable encoded; a text
// field is sent as its UTF-8 bytes, unencoded: every word or search text
// travels as a text field so that it reaches the service with all its letters.
struct FormField {
  enum Kind { Plain, Text };
  QString name;
  QString value;
  Kind kind = Plain;
};

using Form = std::vector<FormField>; // sent in this order

} // namespace lumio
