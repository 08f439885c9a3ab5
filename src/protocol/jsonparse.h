#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace lumio {

// A parsed reply: the first complete JSON value of the text (whatever
// follows it is ignored), or why there is none.
struct JsonParse {
  nlohmann::json value;
  QString error; // empty when the text parsed
  bool ok() const { return error.isEmpty(); }
};

// Well-formed JSON only: the replies of "authorize" and "glyphs".
JsonParse parseStrictJson(const QString &text);

// JSON that may also carry comments (// and /* */): every other reply.
JsonParse parseLenientJson(const QString &text);

// The reply check: true when the text looks like a reply object, false when
// it is empty or does not begin with "{", in which case the caller shows it
// to the user unchanged (and parses it anyway).
bool checkReplyText(const QString &text);

} // namespace lumio
