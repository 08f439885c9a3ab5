/*
 * Cuts importer text into trimmed pieces, lines and bracket-aware parts by scanning bytes. Except
 * for squeezed, which builds its own string, the text functions return views into the caller's
 * buffer, so that buffer must outlive them.
 */
#include "textutil.h"

namespace lumio::server {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
} // namespace

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

std::string squeezed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : trimmed(text)) {
    if (isBlank(c)) {
      // Trimming already removed the outer blanks, so a blank kept here always has a word after
      // it.
      if (!out.empty() && out.back() != ' ')
        out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// A stray closing bracket leaves depth at 0, while an unclosed one keeps the rest in one part.
// Separator must not be empty, as the scan advances by its length. Splitting "a, (b, c), d" at ",
// " gives "a", "(b, c)" and "d".
std::vector<std::string_view> splitTopLevel(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(' || c == '[' || c == '<' || c == '{')
      ++depth;
    else if ((c == ')' || c == ']' || c == '>' || c == '}') && depth > 0)
      --depth;
    else if (depth == 0 && text.compare(i, separator.size(), separator) == 0) {
      parts.push_back(text.substr(start, i - start));
      start = i + separator.size();
      i = start - 1;
    }
  }
  parts.push_back(text.substr(start));
  return parts;
}

// "a\r\n" gives "a" and an empty last line; empty text gives one empty line.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
      end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

bool isSenseNumber(std::string_view text) {
  if (text.size() < 2 || text.back() != '.')
    return false;
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9')
      return false;
  return true;
}

} // namespace lumio::server
