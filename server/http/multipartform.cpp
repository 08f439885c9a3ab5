/*
 * Takes a multipart/form-data request apart in two steps: multipartBoundary reads the boundary
 * from the Content-Type value, and splitMultipartForm cuts the body at the delimiters made from
 * it. Both rely on forEachParameter, the second by way of formDataName, which finds a part's field
 * name. Parsing is all or nothing, so one malformed part makes the whole form nullopt. An empty
 * boundary, the first step's sign of failure, makes the second fail too, so a caller can chain
 * them and check the last result.
 */
#include "multipartform.h"

#include <algorithm>
#include <string>

namespace lumio::server {

namespace {

constexpr std::string_view LineBreak = "\r\n";
constexpr std::string_view FormDataType = "multipart/form-data";
constexpr std::size_t MaxBoundaryLength = 70;

// RFC 9110 token characters.
bool isTokenCharacter(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
    return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// RFC 2046 boundary characters.
bool isBoundaryCharacter(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
    return true;
  return std::string_view("'()+_,-./:=? ").find(c) != std::string_view::npos;
}

bool isToken(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isTokenCharacter);
}

// Changes ASCII letters alone and ignores the locale, unlike std::tolower, so header names compare
// the same everywhere.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

// Walks the "; name=value" parameters that follow a media type or a
// disposition type (a value is a token or a quoted string, taken up to the
// next quotation mark) and calls visit(name, value) for each. False when the
// text is not such a list.
template <typename Visit> bool forEachParameter(std::string_view text, Visit visit) {
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
      ++i;
  };
  for (;;) {
    skipBlanks();
    // The list may end here, before a ";", so an empty text is a valid list, but a trailing ";" is
    // not: it must be followed by a name.
    if (i == text.size())
      return true;
    if (text[i] != ';')
      return false;
    ++i;
    skipBlanks();
    const std::size_t nameStart = i;
    while (i < text.size() && isTokenCharacter(text[i]))
      ++i;
    // No blank is allowed before the "=", and the token branch below refuses one after it.
    if (i == nameStart || i == text.size() || text[i] != '=')
      return false;
    const std::string_view name = text.substr(nameStart, i - nameStart);
    ++i;
    std::string_view value;
    if (i < text.size() && text[i] == '"') {
      // A quoted value may be empty, as in name="", while an unquoted one must have at least one
      // character.
      const std::size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos)
        return false;
      value = text.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      const std::size_t valueStart = i;
      while (i < text.size() && isTokenCharacter(text[i]))
        ++i;
      if (i == valueStart)
        return false;
      value = text.substr(valueStart, i - valueStart);
    }
    // Called before the rest of the text is checked, so a caller must look at the final result
    // before it trusts what visit gathered.
    visit(name, value);
  }
}

// The field name of a "form-data; name=..." disposition; nullopt for another
// disposition, a malformed one, or one with no name or two.
std::optional<std::string_view> formDataName(std::string_view disposition) {
  constexpr std::string_view FormData = "form-data";
  if (!startsWithIgnoringCase(disposition, FormData))
    return std::nullopt;
  std::optional<std::string_view> name;
  bool twice = false;
  // Also settles where the type ends: for "form-database" the rest is "base", which does not start
  // with ";" and is refused.
  const bool wellFormed = forEachParameter(disposition.substr(FormData.size()),
                                           [&](std::string_view key, std::string_view value) {
                                             if (equalsIgnoringCase(key, "name")) {
                                               twice = twice || name.has_value();
                                               name = value;
                                             }
                                           });
  if (!wellFormed || twice)
    return std::nullopt;
  return name;
}

} // namespace

// The result is a view into contentType, which must outlive it. When the boundary is given twice
// the first one counts, unlike a field name given twice, which formDataName refuses.
std::string_view multipartBoundary(std::string_view contentType) {
  if (!startsWithIgnoringCase(contentType, FormDataType))
    return {};
  std::optional<std::string_view> boundary;
  const bool wellFormed = forEachParameter(contentType.substr(FormDataType.size()),
                                           [&](std::string_view name, std::string_view value) {
                                             if (!boundary && equalsIgnoringCase(name, "boundary"))
                                               boundary = value;
                                           });
  if (!wellFormed || !boundary || boundary->empty() || boundary->size() > MaxBoundaryLength ||
      boundary->back() == ' ' || !std::all_of(boundary->begin(), boundary->end(), isBoundaryCharacter))
    return {};
  return *boundary;
}

std::optional<std::vector<FormPart>> splitMultipartForm(std::string_view body, std::string_view boundary) {
  if (boundary.empty())
    return std::nullopt;
  // A delimiter starts a line: the body's first, or one after a line break.
  std::string delimiterLine("\r\n--");
  // For the boundary "abc" this makes "\r\n--abc", and atStart is "--abc". Both views point into
  // this string, so it must not change after this.
  delimiterLine += boundary;
  const std::string_view afterBreak = delimiterLine;
  const std::string_view atStart = afterBreak.substr(LineBreak.size());

  std::size_t pos = 0;
  if (body.substr(0, atStart.size()) == atStart) {
    pos = atStart.size();
  } else {
    const std::size_t first = body.find(afterBreak); // after a preamble
    if (first == std::string_view::npos)
      return std::nullopt;
    pos = first + afterBreak.size();
  }

  std::vector<FormPart> parts;
  // At the top of each round pos stands just behind a delimiter, so it is at most the body's size
  // and substr cannot throw.
  for (;;) {
    // After a delimiter: "--" and a line break end the form, a line break
    // starts the next part.
    if (body.substr(pos, 2) == "--") {
      // A form needs at least one part. Whatever follows this line break is not looked at.
      if (body.substr(pos + 2, LineBreak.size()) != LineBreak || parts.empty())
        return std::nullopt;
      return parts;
    }
    // The limit is tested after the closing "--", so a form of exactly MaxFormParts parts still
    // passes. A line that merely begins with the delimiter, such as "--abcd" for "abc", fails
    // here.
    if (body.substr(pos, LineBreak.size()) != LineBreak || parts.size() == MaxFormParts)
      return std::nullopt;
    pos += LineBreak.size();

    FormPart part;
    bool named = false;
    for (std::size_t headers = 0;; ++headers) {
      const std::size_t end = body.find(LineBreak, pos);
      if (end == std::string_view::npos)
        return std::nullopt;
      const std::string_view line = body.substr(pos, end - pos);
      pos = end + LineBreak.size();
      if (line.empty())
        break;
      const std::size_t colon = line.find(':');
      // The empty line has already left the loop, so MaxPartHeaders headers are accepted and one
      // more is refused. isToken also refuses an empty name or a blank before the colon.
      if (headers == MaxPartHeaders || colon == std::string_view::npos || !isToken(line.substr(0, colon)))
        return std::nullopt;
      const std::string_view name = line.substr(0, colon);
      const std::string_view value = trimBlanks(line.substr(colon + 1));
      if (equalsIgnoringCase(name, "Content-Disposition")) {
        const auto fieldName = formDataName(value);
        if (named || !fieldName)
          return std::nullopt;
        part.name = *fieldName;
        named = true;
      } else if (equalsIgnoringCase(name, "Content-Type")) {
        part.contentType = value;
      }
    }
    if (!named)
      return std::nullopt;

    // The line break before the delimiter belongs to the delimiter, so "hi\r\n--abc" gives the
    // content "hi", and line breaks within the content are kept.
    const std::size_t end = body.find(afterBreak, pos);
    if (end == std::string_view::npos)
      return std::nullopt;
    part.content = body.substr(pos, end - pos);
    parts.push_back(part);
    pos = end + afterBreak.size();
  }
}

} // namespace lumio::server
