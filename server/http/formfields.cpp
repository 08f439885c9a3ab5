/*
 * Turns the parts of a split form into a map from field name to UTF-8 text. Each part's type picks
 * the path: text/plain content is decoded from quoted-printable and then, unless the type names
 * UTF-8, widened from Latin-1, while other content is copied unchanged.
 */
#include "formfields.h"

#include <algorithm>
#include <cctype>

namespace lumio::server {

namespace {

// Gives 0 to 15 for a digit of either case; -1 lets the decoder test a character before it uses
// the value.
int hexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

} // namespace

std::string decodeQuotedPrintable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '=') {
      out += c;
      continue;
    }
    // Each test checks the length before it looks ahead, so an "=" as the last character falls
    // through and is kept.
    if (i + 2 < text.size() && text[i + 1] == '\r' && text[i + 2] == '\n') {
      i += 2; // soft line break
    } else if (i + 1 < text.size() && text[i + 1] == '\n') {
      i += 1;
    } else if (i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      // For example "=E9" gives 14 * 16 + 9 = 233, the single byte 0xE9.
      out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string latin1ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (c < 0x80) {
      out += char(c);
    } else {
      // Two bytes are enough for 0x80 to 0xFF: 0xE9 becomes 0xC3 (0xC0 | 3) and 0xA9 (0x80 |
      // 0x29).
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::map<std::string, std::string> decodeFormFields(const std::vector<FormPart> &parts) {
  std::map<std::string, std::string> fields;
  for (const FormPart &part : parts) {
    const std::string type = lowerCase(part.contentType);
    std::string value(part.content);
    if (type.rfind("text/plain", 0) == 0) {
      // This must come before the charset step, because "=E9" is plain ASCII until it is decoded
      // and would pass through latin1ToUtf8 unchanged.
      value = decodeQuotedPrintable(value);
      if (type.find("charset=\"utf-8\"") == std::string::npos &&
          type.find("charset=utf-8") == std::string::npos)
        value = latin1ToUtf8(value);
    }
    fields.emplace(part.name, std::move(value));
  }
  return fields;
}

} // namespace lumio::server
