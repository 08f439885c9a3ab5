#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace lumio::server {

// One part of a multipart/form-data body, as views into the body.
struct FormPart {
  std::string_view name;
  std::string_view contentType; // empty when the part names none
  std::string_view content;
};

// The most parts and header lines of a part that a form may have.
inline constexpr std::size_t MaxFormParts = 32;
inline constexpr std::size_t MaxPartHeaders = 8;

// The boundary that a "multipart/form-data; boundary=..." Content-Type
// names, plain or quoted; empty when it names none or one that RFC 2046
// does not allow (1 to 70 of its characters, no blank at the end).
std::string_view multipartBoundary(std::string_view contentType);

// The parts of a multipart/form-data body (RFC 7578) in their order. The
// body is the first delimiter line (a preamble may come before it), each
// part's header lines, an empty line and its content, each followed by a
// delimiter line; the last delimiter ends in "--" and a line break, and an
// epilogue may follow. Every part must be "form-data" with a name. Anything
// else, or more than the limits above, gives nullopt.
std::optional<std::vector<FormPart>> splitMultipartForm(std::string_view body, std::string_view boundary);

} // namespace lumio::server
