#pragma once

#include "multipartform.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumio::server {

// RFC 2045 quoted-printable: "=XX" is a byte, "=" at a line's end a soft
// break; a stray "=" stays as it is.
std::string decodeQuotedPrintable(std::string_view text);

// ISO 8859-1 bytes as UTF-8.
std::string latin1ToUtf8(std::string_view text);

// The fields of a request's form by name (the first of a name wins), as
// UTF-8. The client sends its plain fields as "text/plain", 8-bit text in
// quoted-printable, and its text fields as "text; charset=utf-8", UTF-8 as
// it stands; a part of any other type is taken as it stands.
std::map<std::string, std::string> decodeFormFields(const std::vector<FormPart> &parts);

} // namespace lumio::server
